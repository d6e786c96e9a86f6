#pragma once

// Spell Check of a document window: walks the misspelt words of the text in the spell
// checker's dialog and makes the user's replacements through the editing operations.

#include <QObject>
#include <memory>
#include <string>

class HunspellSpeller;
class TkEdit;

namespace kivet {
class SpellWalk;
struct SpellEdit;
} // namespace kivet

class SpellCheck : public QObject
{
    Q_OBJECT

public:
    explicit SpellCheck(TkEdit *window);
    ~SpellCheck() override;

    void kspellCheckClick();

private:
    void check();
    void apply(kivet::SpellWalk &walk, const kivet::SpellEdit &edit);
    // Asks first; false when the user said no or the file could not be written.
    bool addToUserDictionary(const std::string &word);

    TkEdit *m_window;
    std::unique_ptr<HunspellSpeller> m_speller; // loaded at the first check: it takes a while
};
