#pragma once
// The local-unit summary on paper (TrptResumoUl, landscape-wide columns on A4
// portrait in small type) and in a spreadsheet file (.xlsx).
#include "core/company/ResumoUl.h"
#include "report/common/Trpt00.h"

namespace vex
{
class IInteracao;
}

namespace vex::rpt
{

class TrptResumoUl : public Trpt00
{
public:
    // paginas: the page count of a first layout (" de N"); 0 when not known yet.
    TrptResumoUl(const ResumoUl& resumo, QDateTime momento, int paginas = 0)
        : m_r(resumo)
        , m_momento(std::move(momento))
        , m_paginas(paginas)
    {
    }

protected:
    void monta(Fluxo& f) override;
    void desenhaTitulo(Fluxo& f) override;

private:
    const ResumoUl& m_r;
    QDateTime m_momento;
    int m_paginas;
};

// Builds the report twice as the system does: once to count its pages, then
// with " de N". The pointer stays valid while resumo does.
std::unique_ptr<Trpt00> CriaResumoUl(const ResumoUl& resumo, const QDateTime& momento);

// Writes the summary to arquivo as .xlsx: A1 the title, A3:A7 the company,
// name, total of units and the chapter H totals, the grid from row 8 (grid
// row r, column c at sheet row r + 8, column c + 1); numbers as numeric cells
// ("#,##0.00", personnel "#,##0"). Written to a temporary file in the same
// folder and renamed over arquivo when complete. On failure shows the
// program's error box and returns false; an existing arquivo stays.
bool GravaXlsxResumoUl(const QString& arquivo, const ResumoUl& resumo, IInteracao& ui);

} // namespace vex::rpt
