/*
 * Draws reusable bands on a Fluxo. Each band reserves its height first, then draws at the returned
 * y, from kMargem across larguraUtil. LinhaCaixas splits the width by weight, LinhaMarcas uses a
 * fixed caption column followed by equal slots, and Memo draws one framed strip per line of text.
 */
#include "report/common/Bandas.h"

#include <QRegularExpression>

namespace vex::rpt
{

void LinhaCaixas(Fluxo& f, const QList<Caixa>& caixas, double altura)
{
    // Widths are shares of the weight sum: weights 1, 1 and 2 on a width of 180 give 45, 45 and
    // 90.
    double soma = 0;
    for (const Caixa& c : caixas)
        soma += c.peso;
    // The whole row is reserved at once, so its boxes always share one y and one page.
    const double y = f.reserva(altura);
    double x = kMargem;
    for (const Caixa& c : caixas) {
        const double w = f.larguraUtil() * c.peso / soma;
        CaixaRotulada(f, x, y, w, c.rotulo, c.valor, altura, c.direita ? Qt::AlignRight : Qt::AlignLeft);
        x += w;
    }
}

void LinhaCaixas(Fluxo& f, std::initializer_list<Caixa> caixas, double altura)
{
    LinhaCaixas(f, QList<Caixa>(caixas), altura);
}

void LinhaMarcas(Fluxo& f, const QString& rotulo, std::initializer_list<QPair<QString, bool>> marcas)
{
    const double altura = 6.0;
    const double y = f.reserva(altura);
    f.caixa(QRectF(kMargem, y, f.larguraUtil(), altura));
    f.texto(QRectF(kMargem + 1.5, y, 80, altura), rotulo, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
        Fonte::Pequena);
    double x = kMargem + 84;
    // The caption takes 84 units from the margin, and the rest, less 86, is split equally. Width
    // 180 with two marks gives 47 each; qMax keeps an empty list from dividing by zero.
    const double passo = (f.larguraUtil() - 86) / qMax<qsizetype>(1, marcas.size());
    for (const auto& [legenda, marcado] : marcas) {
        f.marca(x, y + 1.25, marcado);
        f.texto(
            QRectF(x + 4.5, y, passo - 5, altura), legenda, Qt::AlignLeft | Qt::AlignVCenter, Fonte::Pequena);
        x += passo;
    }
}

void Memo(Fluxo& f, const QString& rotulo, const QString& texto, double alturaMinima)
{
    if (!rotulo.isEmpty()) {
        const double y = f.reserva(4.5);
        f.texto(QRectF(kMargem, y, f.larguraUtil(), 4.5), rotulo, Qt::AlignLeft | Qt::AlignVCenter,
            Fonte::Negrito);
    }
    // Any newline convention splits the text, so each line is measured on its own.
    const QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    double usada = 0;
    for (const QString& l : linhas) {
        // Each line is measured at the inner width plus 0.4 of padding and reserved separately, so
        // page breaks fall between lines.
        const double h = f.alturaTexto(f.larguraUtil() - 4, l) + 0.4;
        const double y = f.reserva(h);
        f.linha(kMargem, y, kMargem, y + h);
        f.linha(kMargem + f.larguraUtil(), y, kMargem + f.larguraUtil(), y + h);
        // The top edge is drawn only with the first strip, since usada grows by at least 0.4 per
        // line.
        if (usada == 0)
            f.linha(kMargem, y, kMargem + f.larguraUtil(), y);
        f.texto(QRectF(kMargem + 2, y, f.larguraUtil() - 4, h), l,
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        usada += h;
    }
    // The frame is padded to the minimum height: with a minimum of 12 and 5 used, 7 more is
    // reserved.
    if (usada < alturaMinima) {
        const double y = f.reserva(alturaMinima - usada);
        f.linha(kMargem, y, kMargem, y + alturaMinima - usada);
        f.linha(kMargem + f.larguraUtil(), y, kMargem + f.larguraUtil(), y + alturaMinima - usada);
    }
    // The bottom edge closes the frame at the current y, and 2 units are left as a gap before the
    // next band.
    f.linha(kMargem, f.y(), kMargem + f.larguraUtil(), f.y());
    f.reserva(2);
}

} // namespace vex::rpt
