// The editor's look: font, paper and text colours from the palette, HTML colouring, and the
// line-number margin.

#include "document/core/editor_colours.h"
#include "document/ui/editor.h"
#include "shared/ui/screen_font_qt.h"

#include <QApplication>
#include <QPalette>
#include <Qsci/qscilexerhtml.h>
#include <array>

namespace {

// Carries the font, the options and the application palette over into the control's styles,
// margins and indicators. applyLook() gathers what decides the drawing into one Look value and
// compares it with m_look, the last one applied, so that an unchanged look costs no restyle. A new
// look sets the default style first, spreads it over the other styles and lays the HTML colours on
// top. updateLineNumberWidth() and showFoldMargin() read m_look, so it has to be stored before
// they run. m_lineNumberDigits remembers the digits the number margin was last measured for.
QColor toQColor(kivet::Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

kivet::Rgb toRgb(const QColor &colour)
{
    return {colour.red(), colour.green(), colour.blue()};
}

// The HTML lexer's styles by what they show; every other style keeps the text colour.
struct StyleRole
{
    int style;
    kivet::SyntaxRole role;
};

using Role = kivet::SyntaxRole;
// Laid over the styles after SCI_STYLECLEARALL, which is why a style without a row keeps the text
// colour. Known and unknown tags share a role, as do known and unknown attributes.
constexpr StyleRole kHtmlStyles[] = {
    {QsciLexerHTML::Tag, Role::Tag},
    {QsciLexerHTML::UnknownTag, Role::Tag},
    {QsciLexerHTML::XMLTagEnd, Role::Tag},
    {QsciLexerHTML::Attribute, Role::Attribute},
    {QsciLexerHTML::UnknownAttribute, Role::Attribute},
    {QsciLexerHTML::HTMLNumber, Role::Number},
    {QsciLexerHTML::HTMLDoubleQuotedString, Role::Value},
    {QsciLexerHTML::HTMLSingleQuotedString, Role::Value},
    {QsciLexerHTML::HTMLValue, Role::Value},
    {QsciLexerHTML::HTMLComment, Role::Comment},
    {QsciLexerHTML::ASPXCComment, Role::Comment},
    {QsciLexerHTML::Entity, Role::Entity},
    {QsciLexerHTML::XMLStart, Role::Markup},
    {QsciLexerHTML::XMLEnd, Role::Markup},
    {QsciLexerHTML::Script, Role::Markup},
    {QsciLexerHTML::CDATA, Role::Markup},
    {QsciLexerHTML::SGMLDefault, Role::Markup},
    {QsciLexerHTML::SGMLCommand, Role::Markup},
    {QsciLexerHTML::SGMLParameter, Role::Value},
    {QsciLexerHTML::SGMLDoubleQuotedString, Role::Value},
    {QsciLexerHTML::SGMLSingleQuotedString, Role::Value},
    {QsciLexerHTML::SGMLEntity, Role::Entity},
    {QsciLexerHTML::SGMLComment, Role::Comment},
    {QsciLexerHTML::JavaScriptComment, Role::Comment},
    {QsciLexerHTML::JavaScriptCommentLine, Role::Comment},
    {QsciLexerHTML::JavaScriptCommentDoc, Role::Comment},
    {QsciLexerHTML::JavaScriptNumber, Role::Number},
    {QsciLexerHTML::JavaScriptKeyword, Role::Keyword},
    {QsciLexerHTML::JavaScriptDoubleQuotedString, Role::Value},
    {QsciLexerHTML::JavaScriptSingleQuotedString, Role::Value},
    {QsciLexerHTML::JavaScriptUnclosedString, Role::Value},
    {QsciLexerHTML::JavaScriptRegex, Role::Value},
};

// The HTML lexer's own word lists: HTML tags and attributes, then the script keywords.
const std::string &htmlKeywords(int set)
{
    // Built once, on the first call. The lexer lives no longer than the initialiser, so its words
    // are copied into strings that outlast it.
    static const std::array<std::string, 2> words = [] {
        const QsciLexerHTML lexer;
        const auto list = [&lexer](int n) {
            // keywords() gives null for a set the lexer lacks, and a std::string must not be built
            // from null.
            const char *w = lexer.keywords(n);
            return std::string(w ? w : "");
        };
        // The lexer counts its sets from 1 and the control from 0: list(1) lands at index 0 and
        // goes out as the control's set 0.
        return std::array<std::string, 2>{list(1), list(2)};
    }();
    // The index is not checked: set has to be 0 or 1.
    return words[static_cast<size_t>(set)];
}

// The switches that change how the text is drawn; the others take effect without a restyle.
kivet::EditorOptions drawnOptions(kivet::EditorOptions options)
{
    // Given a fixed value, so that two sets of options differing just in these switches compare
    // equal in applyLook(), which handles both before its comparison.
    options.closeTags = false;
    options.folding = false;
    return options;
}

} // namespace

void KEditor::applyLook(const kivet::ScreenFont &font, const kivet::EditorOptions &options)
{
    m_closeStartTags = options.closeTags;
    // Has to be read before the next statement overwrites the old value.
    const bool foldingChanged = m_folding != options.folding;
    m_folding = options.folding;
    const QPalette palette = QApplication::palette();
    const QColor text = toQColor(font.color);
    // With the top bit set the paper is the palette's Base; otherwise paperFor() derives it from
    // the text colour and Base.
    const bool systemColour = static_cast<uint32_t>(font.color) & 0x80000000u;
    const QColor paper =
        systemColour ? palette.color(QPalette::Base)
                     : toQColor(kivet::paperFor(toRgb(text), toRgb(palette.color(QPalette::Base))));
    // The palette's colours are part of the value, so a change of the desktop's colours counts as
    // a new look even when font and options stay the same.
    const Look look{font,
                    drawnOptions(options),
                    text.rgb(),
                    paper.rgb(),
                    palette.color(QPalette::Highlight).rgb(),
                    palette.color(QPalette::HighlightedText).rgb()};
    // Before the first call m_look is empty and equals no look, so that call goes all the way
    // through.
    if (m_look == look) {
        // Folding was levelled out by drawnOptions(), so the comparison cannot notice it; the
        // margin is brought up to date here without a restyle.
        if (foldingChanged)
            showFoldMargin();
        return;
    }
    // Stored before the calls further down: without it updateLineNumberWidth() hides the margin,
    // showFoldMargin() skips its signs and colourStyleSheets() finds nothing to colour.
    m_look = look;

    const QByteArray name = QString::fromStdString(font.name).toUtf8();
    SendScintilla(SCI_STYLESETFONT, STYLE_DEFAULT, name.constData());
    SendScintilla(SCI_STYLESETSIZE, STYLE_DEFAULT, static_cast<long>(font.size));
    SendScintilla(SCI_STYLESETBOLD, STYLE_DEFAULT, static_cast<long>(font.bold));
    SendScintilla(SCI_STYLESETITALIC, STYLE_DEFAULT, static_cast<long>(font.italic));
    SendScintilla(SCI_STYLESETUNDERLINE, STYLE_DEFAULT, static_cast<long>(font.underline));
    SendScintilla(SCI_STYLESETFORE, STYLE_DEFAULT, text);
    SendScintilla(SCI_STYLESETBACK, STYLE_DEFAULT, paper);
    // Copies the default style to all the others. It belongs after the settings above and before
    // any single style is coloured, or it would wipe those colours out.
    SendScintilla(SCI_STYLECLEARALL);
    const bool dark = kivet::isDarkPaper(toRgb(paper));
    if (options.syntaxColors) {
        SendScintilla(SCI_SETLEXER, static_cast<unsigned long>(SCLEX_HTML));
        for (int set = 0; set < 2; ++set) {
            SendScintilla(SCI_SETKEYWORDS, static_cast<unsigned long>(set),
                          htmlKeywords(set).c_str());
        }
        for (const StyleRole &row : kHtmlStyles) {
            SendScintilla(SCI_STYLESETFORE, static_cast<unsigned long>(row.style),
                          toQColor(kivet::syntaxColour(row.role, dark)));
        }
        // From the start to the end of the text, which is what -1 stands for, so that the new
        // lexer's styles show at once.
        SendScintilla(SCI_COLOURISE, 0UL, -1L);
    } else {
        SendScintilla(SCI_SETLEXER, static_cast<unsigned long>(SCLEX_NULL));
        // Drops the style numbers and fold levels that the HTML lexer left in the text.
        SendScintilla(SCI_CLEARDOCUMENTSTYLE);
    }
    // The margin is a shade off the paper, its numbers halfway to the text colour.
    const auto mix = [](const QColor &a, const QColor &b, double share) {
        // A share of 0 gives a and 1 gives b, with each channel moving in a straight line between
        // them.
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
                                float(a.greenF() + (b.greenF() - a.greenF()) * share),
                                float(a.blueF() + (b.blueF() - a.blueF()) * share));
    };
    // On white paper with black text the numbers come out at 0.45 of full brightness, about 115 of
    // 255, and the background below at 0.94, about 240.
    SendScintilla(SCI_STYLESETFORE, STYLE_LINENUMBER, mix(paper, text, 0.55));
    SendScintilla(SCI_STYLESETBACK, STYLE_LINENUMBER, mix(paper, text, 0.06));
    // Comes after the line-number style is set, since the fold signs take their line colour from
    // that style's foreground.
    showFoldMargin();
    SendScintilla(SCI_SETCARETFORE, text);
    SendScintilla(SCI_SETSELBACK, 1UL, palette.color(QPalette::Highlight));
    SendScintilla(SCI_SETSELFORE, 1UL, palette.color(QPalette::HighlightedText));
    // No count of digits is below three, so zero forces the width to be measured again in the new
    // font even if the number of lines is the same.
    m_lineNumberDigits = 0;
    updateLineNumberWidth();

    SendScintilla(SCI_INDICSETFORE, kStrikeIndicator, text);
    SendScintilla(SCI_INDICSETFORE, kMatchIndicator, palette.color(QPalette::Highlight));
    // The order is that of the roles in StyleSheetPart: colourStyleSheets() uses the role as the
    // offset from kStyleSheetIndicator. Reordering one without the other swaps colours.
    constexpr Role kStyleSheetRoles[kStyleSheetIndicators] = {Role::Tag, Role::Attribute,
                                                              Role::Value, Role::Comment};
    for (int part = 0; part < kStyleSheetIndicators; ++part) {
        SendScintilla(SCI_INDICSETFORE, kStyleSheetIndicator + part,
                      toQColor(kivet::syntaxColour(kStyleSheetRoles[part], dark)));
    }
    colourStyleSheets();
    // Set before fillStrikeOut() is called, which does nothing while it is false.
    m_strikeOut = font.strikeOut;
    const BytePosition length = SendScintilla(SCI_GETLENGTH);
    // Chosen anew because colourStyleSheets() may have left another indicator current. The whole
    // text is cleared first, so a font without strike-out also loses the old lines.
    SendScintilla(SCI_SETINDICATORCURRENT, kStrikeIndicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0UL, length);
    fillStrikeOut(0, length);
}

// Room for the digits of the last line number, at least three, and a little space.
void KEditor::updateLineNumberWidth()
{
    // The remembered digits may stay as they are: lineNumbers is part of the look, so switching it
    // on again passes through applyLook(), which resets them.
    if (!m_look || !m_look->options.lineNumbers) {
        SendScintilla(SCI_SETMARGINWIDTHN, 0UL, 0L);
        return;
    }
    int digits = 3;
    // 999 lines leave three digits; 1000 is divided once and gives four; 12345 goes to 1234 and
    // then 123, which gives five.
    for (long lines = SendScintilla(SCI_GETLINECOUNT); lines >= 1000; lines /= 10)
        ++digits;
    // Edits call this method too, so the text is measured again only when the count of digits
    // changes.
    if (digits == m_lineNumberDigits)
        return;
    m_lineNumberDigits = digits;
    const std::string nines(static_cast<size_t>(digits), '9');
    const long width = SendScintilla(SCI_TEXTWIDTH, STYLE_LINENUMBER, nines.c_str());
    SendScintilla(SCI_SETMARGINTYPEN, 0UL, static_cast<long>(SC_MARGIN_NUMBER));
    SendScintilla(SCI_SETMARGINWIDTHN, 0UL, width + 12);
}

// The HTML lexer's own folding of elements and comments, in a margin of boxed plus and minus
// signs in the margin's colours. Switched off, every folded line is shown again.
void KEditor::showFoldMargin()
{
    // Called by applyLook() for a new look and also when folding alone has changed, so it sets
    // both the on and the off state in full.
    constexpr unsigned long kFoldMargin = 2;
    SendScintilla(SCI_SETPROPERTY, "fold", m_folding ? "1" : "0");
    SendScintilla(SCI_SETPROPERTY, "fold.html", "1");
    // Blank lines after an element stay visible when it is folded.
    SendScintilla(SCI_SETPROPERTY, "fold.compact", "0");
    // Without this, lines folded earlier would stay hidden with no margin left to open them from.
    if (!m_folding)
        SendScintilla(SCI_FOLDALL, static_cast<unsigned long>(SC_FOLDACTION_EXPAND));
    SendScintilla(SCI_SETMARGINTYPEN, kFoldMargin, static_cast<long>(SC_MARGIN_SYMBOL));
    SendScintilla(SCI_SETMARGINMASKN, kFoldMargin, static_cast<long>(SC_MASK_FOLDERS));
    SendScintilla(SCI_SETMARGINSENSITIVEN, kFoldMargin, m_folding ? 1L : 0L);
    SendScintilla(SCI_SETMARGINWIDTHN, kFoldMargin, m_folding ? 14L : 0L);
    // The control itself opens and closes folds on a click and shows hidden lines when they are
    // needed, so no click handler is required.
    SendScintilla(SCI_SETAUTOMATICFOLD,
                  static_cast<unsigned long>(SC_AUTOMATICFOLD_SHOW | SC_AUTOMATICFOLD_CLICK |
                                             SC_AUTOMATICFOLD_CHANGE));
    // The signs need the paper of a look, and a margin of no width shows none.
    if (!m_folding || !m_look)
        return;
    struct Marker
    {
        int number;
        int symbol;
    };
    constexpr Marker kMarkers[] = {
        {SC_MARKNUM_FOLDEROPEN, SC_MARK_BOXMINUS},
        {SC_MARKNUM_FOLDER, SC_MARK_BOXPLUS},
        {SC_MARKNUM_FOLDERSUB, SC_MARK_VLINE},
        {SC_MARKNUM_FOLDERTAIL, SC_MARK_LCORNER},
        {SC_MARKNUM_FOLDEREND, SC_MARK_BOXPLUSCONNECTED},
        {SC_MARKNUM_FOLDEROPENMID, SC_MARK_BOXMINUSCONNECTED},
        {SC_MARKNUM_FOLDERMIDTAIL, SC_MARK_TCORNER},
    };
    const QColor paper = QColor::fromRgb(m_look->paper);
    const QColor lines = QColor::fromRgb(SendScintilla(SCI_STYLEGETFORE, STYLE_LINENUMBER));
    for (const Marker &marker : kMarkers) {
        const auto number = static_cast<unsigned long>(marker.number);
        SendScintilla(SCI_MARKERDEFINE, number, static_cast<long>(marker.symbol));
        // In these symbols the control fills the box with the fore colour and draws outline and
        // sign in the back colour, hence paper goes to the fore.
        SendScintilla(SCI_MARKERSETFORE, number, paper);
        SendScintilla(SCI_MARKERSETBACK, number, lines);
    }
    // The control weaves the fold margin from two colours; giving both the paper makes it plain.
    SendScintilla(SCI_SETFOLDMARGINCOLOUR, 1UL, paper);
    SendScintilla(SCI_SETFOLDMARGINHICOLOUR, 1UL, paper);
}
