#pragma once
// Bands shared by the printed forms of both surveys, across the current
// page's usable width (portrait or landscape): rows of captioned boxes, lines
// of "X" boxes and framed multi-line texts.
#include "report/common/Trpt00.h"

#include <QList>
#include <QPair>
#include <initializer_list>

namespace vex::rpt
{

// One captioned box of a row: caption, value, share of the row's width.
struct Caixa {
    QString rotulo;
    QString valor;
    double peso = 1.0;
    bool direita = false; // value right-aligned
};

// A row of boxes across the usable width.
void LinhaCaixas(Fluxo& f, std::initializer_list<Caixa> caixas, double altura = 8.0);
void LinhaCaixas(Fluxo& f, const QList<Caixa>& caixas, double altura = 8.0);

// A line of "X" boxes: each (caption, marked) side by side.
void LinhaMarcas(Fluxo& f, const QString& rotulo, std::initializer_list<QPair<QString, bool>> marcas);

// A framed multi-line text under a caption, growing with its text (page
// breaks between lines when it does not fit).
void Memo(Fluxo& f, const QString& rotulo, const QString& texto, double alturaMinima = 12.0);

} // namespace vex::rpt
