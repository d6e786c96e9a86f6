// The editor's books without a window: length and known positions through edits and the
// control's own commands, the selection marks of Undo, and the runs of typing.

#include "document/core/edit_ledger.h"
#include "document/core/undo_steps.h"

#include <gtest/gtest.h>

using namespace kivet;

// A KnownPosition pairs a byte offset with a character offset. nearest() looks by one of the two,
// the other being given as -1, and its first argument is a position known to the caller, which
// wins when nothing remembered is closer.
TEST(EditLedger, KnownPositionsAreTheNearestAndGoWithAChangeBeforeThem)
{
    EditLedger ledger;
    ledger.reset(100);
    const KnownPosition line{0, 0};
    EXPECT_EQ(ledger.nearest(line, 50, -1), line);
    ledger.remember(line, {60, 40}); // a UTF-8 line: bytes run ahead of characters
    ledger.remember(line, {90, 70});
    EXPECT_EQ(ledger.nearest(line, 65, -1), (KnownPosition{60, 40}));
    // The nearest may also lie behind the target: character 70 is one away from 69, while 40 is 29
    // away.
    EXPECT_EQ(ledger.nearest(line, -1, 69), (KnownPosition{90, 70}));
    // The caller's own position wins here: 55 is one away from 56, against 16 and 14 for the
    // remembered ones.
    EXPECT_EQ(ledger.nearest({80, 55}, -1, 56), (KnownPosition{80, 55}));
    // Counted on from a known position, the new one takes its place.
    ledger.remember({90, 70}, {95, 73});
    EXPECT_EQ(ledger.nearest(line, 94, -1), (KnownPosition{95, 73}));

    // 100 - 2 + 5 = 103. The change at 70 lies before {95, 73} and after {60, 40} whether counted
    // in bytes or characters, so just the first is dropped.
    ledger.replaced(70, 2, 5);
    EXPECT_EQ(ledger.length(), 103);
    EXPECT_EQ(ledger.nearest(line, 94, -1), (KnownPosition{60, 40})) << "95 is gone";
    ledger.reset(7);
    EXPECT_EQ(ledger.nearest(line, 61, -1), line);
}

TEST(EditLedger, ACommandOfTheControlsOwnIsCountedAsItGoesAndSettledOnce)
{
    EditLedger ledger;
    ledger.reset(10);
    // Commands nest: beginCommand() is true for the outermost alone, and endCommand() for the call
    // that closes it.
    EXPECT_TRUE(ledger.beginCommand());
    EXPECT_FALSE(ledger.beginCommand()); // a drop inside a drag
    ledger.noteControlChange(4, 4, 2, 0, false);
    EXPECT_EQ(ledger.length(), 8);
    const auto deleted = ledger.takeMadeChange();
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->insertedBytes, 0);
    EXPECT_FALSE(ledger.takeMadeChange()) << "told once";
    ledger.noteControlChange(1, 1, 0, 6, true);
    const auto inserted = ledger.takeMadeChange();
    ASSERT_TRUE(inserted);
    EXPECT_TRUE(inserted->splitsLineBreak);
    EXPECT_EQ(inserted->insertedBytes, 6);
    // The inserted six bytes leave the length at 8 until their characters are counted: 8 + 3 = 11.
    ledger.countInserted(3);
    EXPECT_EQ(ledger.length(), 11);
    EXPECT_FALSE(ledger.endCommand());
    EXPECT_TRUE(ledger.inCommand());
    EXPECT_TRUE(ledger.endCommand());

    const auto settled = ledger.settleCommand();
    ASSERT_TRUE(settled);
    EXPECT_EQ(settled->edits, (std::vector<TextEdit>{{4, -2}, {1, 3}}));
    // The lowest of the changed places, 4 and 1.
    EXPECT_EQ(settled->changedFrom, 1);
    EXPECT_FALSE(ledger.settleCommand()) << "nothing left of the command";
}

TEST(SelectionMarks, UndoRestoresTheSelectionBeforeAStepAndRedoTheOneAfterIt)
{
    SelectionMarks marks;
    const int before = marks.add({1, 4, true});
    const int after = marks.add({9, 9, false});
    EXPECT_EQ(before, 1);
    // Undo reaches the step's marks from its end.
    marks.reached(after, true);
    // Undo has passed just the mark set after the step, which is not the selection to go back to;
    // the mark before it must be reached too.
    EXPECT_FALSE(marks.takePending());
    marks.reached(after, true);
    marks.reached(before, true);
    EXPECT_EQ(marks.takePending(), (SelectionMark{1, 4, true}));
    EXPECT_FALSE(marks.takePending());
    marks.reached(before, false);
    marks.reached(after, false);
    EXPECT_EQ(marks.takePending(), (SelectionMark{9, 9, false}));
    marks.reached(7, true); // a token from before the history was emptied
    marks.reached(0, true);
    EXPECT_FALSE(marks.takePending());
}

TEST(TypingRun, EndsAtAnotherKindOfEditAnInterruptionOrAPause)
{
    using Kind = TypingRun::Kind;
    // The times are made up from a fixed point, so the test neither waits nor depends on the
    // clock.
    const TypingRun::Clock::time_point t0{};
    const auto later = [&](int ms) {
        return t0 + std::chrono::milliseconds(ms);
    };
    TypingRun run;
    EXPECT_FALSE(run.joins(Kind::Insertion, t0));
    EXPECT_TRUE(run.joins(Kind::Insertion, later(300)));
    EXPECT_TRUE(run.joins(Kind::Insertion, later(2200))) << "the pause counts from the last key";
    // A refused edit starts a run of its own, which is why the deletion 100 ms later joins.
    EXPECT_FALSE(run.joins(Kind::Deletion, later(2300)));
    EXPECT_TRUE(run.joins(Kind::Deletion, later(2400)));
    // A pause of exactly 2000 ms already ends the run, while the 1900 ms between 300 and 2200
    // above did not.
    EXPECT_FALSE(run.joins(Kind::Deletion, later(2400 + 2000)));
    run.interrupt();
    // Only 100 ms after the last key and of the same kind: the interruption alone keeps it apart.
    EXPECT_FALSE(run.joins(Kind::Deletion, later(4500)));
}
