// The program in the user's language.

#include "app/ui/user_language.h"
#include "support/program_fixture.h"

#include <QAbstractButton>

class Language : public ProgramTest
{
};

TEST_F(Language, GermanAndFrenchWhereTheUserAsksForThemAndEnglishOtherwise)
{
    const struct
    {
        std::vector<std::string> asked;
        const char *language;
        const char *closeTab;
    } cases[] = {
        {{"de_DE", "de"}, "de", "Tab schließen"},
        {{"fr"}, "fr", "Fermer l’onglet"},
        {{"it", "fr"}, "fr", "Fermer l’onglet"},
        {{"en_GB", "en", "de"}, "", "Close Tab"},
        {{}, "", "Close Tab"},
    };
    for (const auto &c : cases) {
        const UserLanguage language(c.asked);
        language.install();
        EXPECT_EQ(language.language(), c.language);
        start();
        newDocument();
        settle();
        const auto *close = find<QAbstractButton>(main.get(), "kCloseTab");
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->toolTip(), c.closeTab);
        ASSERT_TRUE(exitProgram());
    }
}
