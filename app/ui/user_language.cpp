#include "app/ui/user_language.h"

#include "shared/core/translate.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace {

std::string lookUp(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

} // namespace

UserLanguage::UserLanguage(const std::vector<std::string> &languages)
{
    for (const std::string &asked : languages) {
        const QString language = QString::fromStdString(asked);
        if (language == "en" || language.startsWith("en_"))
            return;
        // Exactly this language: QTranslator would fall back from "de_AT" to "de" by itself,
        // and the bare language comes next in the list anyway.
        const QString file = ":/i18n/kivet_" + language + ".qm";
        auto own = std::make_unique<QTranslator>();
        if (!QFile::exists(file) || !own->load(file))
            continue;
        m_language = language;
        m_translators.push_back(std::move(own));
        // Qt's own dialogs and buttons, and the editor control's context menu.
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        for (const char *catalogue : {"qtbase", "qscintilla"}) {
            auto qt = std::make_unique<QTranslator>();
            if (qt->load(QString(catalogue) + "_" + language, qtFolder))
                m_translators.push_back(std::move(qt));
        }
        kivet::setTranslationLookup(lookUp);
        return;
    }
}

UserLanguage::~UserLanguage()
{
    if (!m_translators.empty())
        kivet::setTranslationLookup(nullptr);
}

void UserLanguage::install() const
{
    for (const auto &translator : m_translators)
        QCoreApplication::installTranslator(translator.get());
}
