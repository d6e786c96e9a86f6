#pragma once

// The program's texts, Qt's dialogs and the editor control's menu in the user's language: the
// first of the asked-for languages that kivet has a translation for. English needs none.

#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

class UserLanguage
{
public:
    explicit UserLanguage(const std::vector<std::string> &languages);
    // Takes the translations away again: texts made afterwards are English.
    ~UserLanguage();
    UserLanguage(const UserLanguage &) = delete;
    UserLanguage &operator=(const UserLanguage &) = delete;

    // Into the application object of the moment; the command line reader and the window each
    // have their own.
    void install() const;
    // "de", "fr", or empty for English.
    const QString &language() const { return m_language; }

private:
    QString m_language;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
