#pragma once
// The neighbourhood drop-down: which items it lists for a municipality and how
// it completes what the user types. Pure logic; the widget applies the result.
#include "core/common/db/uDBUtils.h"

#include <QChar>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace vex
{

// Entry that lets the user state a neighbourhood outside the list.
inline const QString OutroBairro = QStringLiteral("OUTRO BAIRRO");

// What the box shows after CarregaBairros.
struct ListaBairros {
    enum class Texto { Manter, Limpar, Selecionar };
    QStringList itens; // "OUTRO BAIRRO" then the BAIRROs by name; empty without a list
    Texto texto = Texto::Limpar;
    int indice = -1; // item to select when texto == Selecionar
};

// Items of the box for the municipality codUF + codMunic. Without a
// neighbourhood list (MunicipioComBairros): no items, and the text is cleared
// unless state, municipality and district are all given (then it is kept).
// With a list: "OUTRO BAIRRO" followed by V_BAIRRO's BAIRRO in name order
// (only district distrito.left(2) for the municipalities listed per district);
// bairroAtual, when not blank, is selected (compared ignoring case; the first
// item when it is not listed), else the text is cleared. Throws ErroBanco when
// the statement fails, ErroInterno when db is not open.
ListaBairros CarregaBairros(const QString& codUF, const QString& distrito, const QString& bairroAtual,
    const QString& codMunic, const QSqlDatabase& db = DatabasePadrao());

// Key code of backspace for BuscaIncremental.
inline constexpr QChar TeclaRetrocesso = QChar(0x08);

// State of the box's editor before a key.
struct EstadoEdicao {
    QString texto;
    int selInicio = 0;
    int selTamanho = 0;
    int cursor = 0; // caret; used when nothing is selected
};

// What to do with the key.
struct ResultadoBusca {
    bool consumida = false; // false: let the editor handle the key itself
    bool bipe = false; // consumed but nothing matched: beep, change nothing
    QString texto; // text to show (when consumida and not bipe)
    int indice = -1; // item to select, -1 for none
    int selInicio = 0; // selection to show: the not-typed rest of the item
    int selTamanho = 0;
};

// Incremental search of a drop-down. The key (a printable character or
// TeclaRetrocesso) replaces the selection, or backspace removes the character
// before the caret; when that leaves the text empty, or for any other control
// character, the key is not consumed. Otherwise the typed part grows by one
// character (shrinks by one for backspace) from the selection start; at 0 the
// box is cleared; else the first item starting with the typed part, ignoring
// case, then ignoring case and accents (SemAcentos), becomes the text with its
// rest selected; no match beeps.
ResultadoBusca BuscaIncremental(const QStringList& itens, const EstadoEdicao& estado, QChar tecla);

} // namespace vex
