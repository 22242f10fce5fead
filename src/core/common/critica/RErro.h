#pragma once
// One entry of a check catalogue and the kinds a listed error can have.
#include <QList>
#include <QString>

namespace vex
{

// A possible error: its code, the list message (possibly a Format pattern),
// the help text of the detail view, and PorUL 1 when the rule runs once per
// local unit.
struct RErro {
    int Codigo = 0;
    QString Titulo;
    QString Ajuda;
    int PorUL = 0;
};

// The catalogue, in insertion order.
using TArrRecErro = QList<RErro>;

// What the respondent may do about a listed error.
enum TipoErro { ekCorrija = 0, ekConfirme = 1, ekJustifique = 2 };

// Icon indices of the list rows: the main window's image list reads the
// kind back from them.
namespace icones
{
constexpr int Corrija = 19;
constexpr int Confirme = 21;
constexpr int Justifique = 18;
constexpr int NenhumErro = 23;
} // namespace icones

// Icon index of a kind.
constexpr int IconeDoTipo(TipoErro tipo)
{
    return tipo == ekConfirme  ? icones::Confirme
        : tipo == ekJustifique ? icones::Justifique
                               : icones::Corrija;
}

// The single line the list shows after a run that found nothing (icon 23).
inline const QString kNenhumErroEncontrado = QStringLiteral("Nenhum Erro Encontrado!");

} // namespace vex
