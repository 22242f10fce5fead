#pragma once
// The outline of the company questionnaire: its 33 lines with their depth and
// chapter code, the system's chapter code list, and the rules that tie an
// error's field to the outline line to open.
#include <QList>
#include <QString>
#include <QStringList>

namespace vex::vexcom
{

// One line of the outline. linha is 1-based, as the system numbers the
// items; nivel is the indentation (0: a part of the questionnaire).
struct LinhaRoteiro {
    int linha;
    QString texto;
    int nivel;
    QString codigo; // chapter code ("03A"); empty for lines without one
};

inline constexpr int LinhasRoteiro = 33;

// The 33 lines in order.
const QList<LinhaRoteiro>& RoteiroQuestionario();

// The line with number linha (1..33); ErroInterno for any other number.
const LinhaRoteiro& LinhaDoRoteiro(int linha);

// The system's constant chapter code list: 30 entries, entry i is the code of
// line i + 1 (empty for lines without code).
const QStringList& CodigosCapitulos();

// The outline line of a chapter code; 0 when the code is unknown or empty.
int LinhaDoCodigo(const QString& codigo);

// The line whose screen a line shows: a heading line (2, 6, 8, 12, 19) shows
// the screen of the line below it; every other line its own.
int LinhaDaTela(int linha);

// Chapter code of a screen control name: "dbc" + three-character screen id +
// column ("dbc03ARAZAO" -> "03A"). Empty when the name is not of that form.
QString CodigoDoControle(const QString& nomeControle);

} // namespace vex::vexcom
