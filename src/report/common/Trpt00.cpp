/*
 * Drives one report on a shared Fluxo and supplies the common bands that reports build from.
 * executa installs this report's title band as the Fluxo header before starting its first page, so
 * every page the report turns, through reserva or novaPagina, redraws the band. Faixa and
 * LinhaItem reserve their height through Fluxo. CaixaRotulada draws at the y it is given and
 * leaves the cursor where it was.
 */
#include "report/common/Trpt00.h"

#include <algorithm>

namespace vex::rpt
{

void Trpt00::executa(Fluxo& f)
{
    // The header must be set before iniciaRelatorio, because that call draws it on the first page.
    // The lambda holds this and stays in the Fluxo until the next report replaces it.
    f.defineCabecalho([this](Fluxo& fx) { desenhaTitulo(fx); });
    f.iniciaRelatorio(paisagem());
    monta(f);
}

void Trpt00::desenhaTitulo(Fluxo& f)
{
    // The band is drawn at the top margin whatever the current y is. Its right-hand items follow
    // f.largura(), so a landscape page puts the page number at its own right edge.
    const double y = kMargem;
    // The agency's mark: a framed monogram where the logo picture stood.
    f.fundo(QRectF(kMargem, y, 18, 12), 225);
    f.caixa(QRectF(kMargem, y, 18, 12), 0.5);
    f.texto(QRectF(kMargem, y, 18, 12), QStringLiteral("KORV"), Qt::AlignCenter, Fonte::Titulo);
    f.texto(QRectF(kMargem + 21, y, 130, 4.5), QStringLiteral("KORVANUM - KORV"),
        Qt::AlignLeft | Qt::AlignVCenter, Fonte::Negrito);
    f.texto(QRectF(kMargem + 21, y + 4.5, 130, 4.5), m_nomePesquisa, Qt::AlignLeft | Qt::AlignVCenter,
        Fonte::Subtitulo);
    f.texto(QRectF(kMargem + 21, y + 9, 130, 4), m_empresa, Qt::AlignLeft | Qt::AlignVCenter);
    f.texto(QRectF(f.largura() - kMargem - 40, y, 40, 4.5), QStringLiteral("Página %1").arg(f.pagina()),
        Qt::AlignRight | Qt::AlignVCenter, Fonte::Pequena);
    f.linha(kMargem, y + 14, f.largura() - kMargem, y + 14, 0.4);
    // The body starts at 26 mm, 2 mm below the rule.
    f.defineY(y + 16);
}

void Faixa(Fluxo& f, const QString& titulo, double altura)
{
    // One extra mm is reserved, so the next band starts 1 mm below the bar.
    const double y = f.reserva(altura + 1);
    const QRectF r(kMargem, y, f.larguraUtil(), altura);
    f.fundo(r, 215);
    f.caixa(r);
    f.texto(r.adjusted(1.5, 0, -1.5, 0), titulo, Qt::AlignLeft | Qt::AlignVCenter, Fonte::Negrito);
}

void LinhaItem(
    Fluxo& f, const QString& item, const QString& rotulo, const QString& valor, double x, double largura)
{
    const double larguraValor = 38;
    const double larguraItem = 10;
    const double larguraRotulo = largura - larguraItem - larguraValor;
    // Example, default width 190: the caption column is 142 mm and is wrapped at 140 mm, the width
    // it is drawn in. A row is at least 5 mm, otherwise the wrapped height plus 1.2 mm.
    const double altura = std::max(5.0, f.alturaTexto(larguraRotulo - 2, rotulo) + 1.2);
    const double y = f.reserva(altura);
    f.caixa(QRectF(x, y, largura, altura));
    f.linha(x + larguraItem, y, x + larguraItem, y + altura);
    f.linha(x + largura - larguraValor, y, x + largura - larguraValor, y + altura);
    f.texto(QRectF(x, y, larguraItem, altura), item, Qt::AlignCenter, Fonte::Pequena);
    f.texto(QRectF(x + larguraItem + 1, y, larguraRotulo - 2, altura), rotulo,
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    f.texto(QRectF(x + largura - larguraValor + 1, y, larguraValor - 2.5, altura), valor,
        Qt::AlignRight | Qt::AlignVCenter);
}

void CaixaRotulada(Fluxo& f, double x, double y, double largura, const QString& rotulo, const QString& valor,
    double altura, int alinhamento)
{
    const QRectF r(x, y, largura, altura);
    f.caixa(r);
    // A caption wider than its box wraps onto the lines the box has room for
    // instead of running under the next box; the value takes what is left.
    const double linhas = f.alturaTexto(largura - 2, rotulo, Fonte::Pequena);
    // The max keeps clamp's upper bound no lower than its lower bound: with altura 8 the caption
    // takes 3 to 4.8 mm, with altura 5 exactly 3 mm.
    const double rotuloAltura = std::clamp(linhas, 3.0, std::max(3.0, altura - 3.2));
    f.texto(QRectF(x + 1, y + 0.3, largura - 2, rotuloAltura), rotulo,
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Fonte::Pequena);
    const double topoValor = y + rotuloAltura;
    // The value fills the space from the caption's bottom to 0.2 mm above the frame, which is 4.8
    // mm when the caption took 3 of 8 mm.
    f.texto(QRectF(x + 1, topoValor, largura - 2, y + altura - 0.2 - topoValor), valor,
        alinhamento | Qt::AlignVCenter);
}

} // namespace vex::rpt
