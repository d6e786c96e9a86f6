/*
 * Shows the encoding name of one document in a label and refreshes it whenever that document
 * reports a format change.
 */
#include "document/ui/encoding_field.h"

#include "document/ui/document_window.h"

EncodingField::EncodingField(QWidget *parent) : QLabel(parent)
{
    setObjectName("kEncodingStatus");
    setAccessibleName("Encoding");
}

void EncodingField::follow(TkEdit *document)
{
    // Drops the previous document's connection first; otherwise its later format changes would
    // still overwrite the label.
    disconnect(m_changes);
    if (document)
        m_changes = connect(document, &TkEdit::fileFormatChanged, this,
                            [this, document] { showEncodingOf(document); });
    showEncodingOf(document);
}

void EncodingField::showEncodingOf(const TkEdit *document)
{
    if (!document) {
        clear();
        return;
    }
    const std::string_view name = kivet::formatName(document->fileFormat());
    setText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}
