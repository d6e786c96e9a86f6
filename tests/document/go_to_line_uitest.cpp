// Go to line as the user reaches it: Ctrl+G, Ctrl+L and a double click on the caret field.

#include "document/ui/document_field.h"
#include "document/ui/editor.h"
#include "support/program_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

class GoToLineUi : public ProgramTest
{
protected:
    // Runs answer on the Go to line dialog at the next turn of the event loop, which the
    // dialog's own loop is; m_asked tells whether it was open then.
    void whenAsked(std::function<void(QDialog *)> answer)
    {
        m_asked = false;
        QTimer::singleShot(0, [this, answer] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            m_asked = dialog && dialog->objectName() == "GoToLineDialog";
            if (!dialog)
                return;
            answer(dialog);
            m_leftOpen = dialog->isVisible();
            if (m_leftOpen)
                dialog->reject();
        });
    }
    static void typeAndAccept(QDialog *dialog, const QString &text)
    {
        auto *field = dialog->findChild<QLineEdit *>("lineEdit");
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    bool m_asked = false;
    bool m_leftOpen = false;
};

TEST_F(GoToLineUi, CtrlGAndCtrlLTakeTheCaretToALineAndColumn)
{
    TkEdit &doc = documentWith("one\n\ttwo\nthree\n");
    KEditor &editor = focusedEditor(doc);
    whenAsked([](QDialog *dialog) { typeAndAccept(dialog, "2:10"); });
    QTest::keyClick(&editor, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(m_asked);
    EXPECT_FALSE(m_leftOpen);
    // The tab reaches column 9, so column 10 is after the "t".
    EXPECT_EQ(std::pair(editor.caretLine(), editor.caretColumn()), std::pair(2, 10));
    EXPECT_EQ(doc.SelStart(), 6);

    focusedEditor(doc);
    whenAsked([](QDialog *dialog) { typeAndAccept(dialog, "99:99"); });
    QTest::keyClick(&editor, Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(m_asked);
    EXPECT_EQ(doc.SelStart(), 15); // the last line is the empty one after the break
    // The window's focus is in the text (offscreen, no window is active after a dialog).
    EXPECT_EQ(main->focusWidget(), &editor);
    EXPECT_FALSE(doc.isModified());
}

TEST_F(GoToLineUi, ATextThatIsNoLineCannotBeAcceptedAndTheCaretStays)
{
    TkEdit &doc = documentWith("one\ntwo\n");
    doc.setSelStart(5);
    bool okEnabled = true;
    whenAsked([&okEnabled](QDialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>("lineEdit");
        EXPECT_EQ(field->text(), "2");
        EXPECT_EQ(field->selectedText(), "2");
        QTest::keyClicks(field, "x");
        okEnabled =
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->isEnabled();
        QTest::keyClick(field, Qt::Key_Return);
        if (dialog->isVisible())
            QTest::keyClick(field, Qt::Key_Escape);
    });
    // A double click on the caret field opens it too.
    QTest::mouseDClick(find<DocumentField>(main.get(), "kCaretPosition"), Qt::LeftButton);
    EXPECT_TRUE(m_asked);
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(doc.SelStart(), 5);
}
