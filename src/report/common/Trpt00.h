#pragma once
// The base of every report of the programs: A4 (portrait unless paisagem()), 10 mm margins, a
// title band on every page with the agency's mark, "KORVANUM - KORV", the
// survey title (the main window's TituloJanela) and the company (CnpjAtual),
// and the page number. A report lays out its bands with a Fluxo in monta().
#include "report/common/Fluxo.h"

#include <QString>

namespace vex::rpt
{

class Trpt00
{
public:
    virtual ~Trpt00() = default;

    // lblNomePesq and lblEmpresa of the title band.
    void defineTitulo(const QString& nomePesquisa, const QString& empresa)
    {
        m_nomePesquisa = nomePesquisa;
        m_empresa = empresa;
    }
    const QString& nomePesquisa() const { return m_nomePesquisa; }
    const QString& empresa() const { return m_empresa; }

    // Starts the report on a new page of f (title band drawn) and lays it out.
    // May throw VexErro; a report prints even when it has no data.
    void executa(Fluxo& f);
    // Landscape pages.
    virtual bool paisagem() const { return false; }

protected:
    virtual void monta(Fluxo& f) = 0;
    // The title band; a report with a page header of its own overrides it.
    virtual void desenhaTitulo(Fluxo& f);

private:
    QString m_nomePesquisa;
    QString m_empresa;
};

// Common bands, in mm across the usable width:
// a grey bar with a bold heading across the page's usable width;
void Faixa(Fluxo& f, const QString& titulo, double altura = 5.5);
// a framed row "item | caption | value", value right-aligned;
void LinhaItem(Fluxo& f, const QString& item, const QString& rotulo, const QString& valor, double x = kMargem,
    double largura = kLarguraUtil);
// a framed caption with its value under it, at (x, y) with the given size.
void CaixaRotulada(Fluxo& f, double x, double y, double largura, const QString& rotulo, const QString& valor,
    double altura = 8.0, int alinhamento = 0x0001);

} // namespace vex::rpt
