// The menus in German and French: every title in sight on a small screen, every access key
// leading to one item.

#include "app/ui/user_language.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>

namespace {

// The letter after the single "&" of a caption, lower case; none for a caption without one.
QString accessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// "menu: key taken by A and B" for each access key that two items of one menu share, the menu
// bar and every menu under it.
void collectSharedKeys(const QString &where, const QList<QAction *> &items,
                       std::vector<std::string> &shared)
{
    std::map<QString, QString> taken;
    for (const QAction *item : items) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        const QString key = accessKey(item->text());
        if (key.isEmpty())
            continue;
        if (const auto it = taken.find(key); it != taken.end())
            shared.push_back(
                (where + ": " + key + " taken by " + it->second + " and " + item->text())
                    .toStdString());
        else
            taken.emplace(key, item->text());
        // Opened first, as some menus make their items then.
        if (QMenu *menu = item->menu()) {
            emit menu->aboutToShow();
            collectSharedKeys(item->text(), menu->actions(), shared);
        }
    }
}

} // namespace

class MenusLanguage : public ProgramTest
{
};

TEST_F(MenusLanguage, EachMenuTitleIsInSightAndEachAccessKeyLeadsToOneItem)
{
    for (const char *languageCode : {"de", "fr"}) {
        SCOPED_TRACE(languageCode);
        const UserLanguage language({languageCode});
        language.install();
        start();
        setClientSize(800, 580);
        for (const bool withDocument : {false, true}) {
            SCOPED_TRACE(withDocument ? "with a document" : "without one");
            if (withDocument)
                newDocument();
            settle();
            const QMenuBar *bar = main->menuBar();
            for (QAction *title : bar->actions()) {
                const QRect place = bar->actionGeometry(title);
                EXPECT_TRUE(!place.isEmpty() && place.right() < bar->width())
                    << title->text().toStdString() << " at " << place.left() << ".."
                    << place.right() << " of " << bar->width();
            }
            std::vector<std::string> shared;
            collectSharedKeys("menu bar", bar->actions(), shared);
            EXPECT_EQ(shared, std::vector<std::string>{});
        }
        ASSERT_TRUE(exitProgram());
    }
}
