/*
 * Provides numbered-item grids and the CNAE block of the company form.
 */
#include "report/company/Formulario.h"

#include "core/company/formulario/ItensEconomicos.h"

#include <QRegularExpression>

namespace vex::rpt
{

QString NumeroItem(const QString& campo)
{
    // Strips the V and any leading zeros, then pads the digits to three. "V0014" captures "14" and
    // gives "014", "V1234" keeps its four digits, and a name that does not match comes back
    // unchanged.
    static const QRegularExpression re(QStringLiteral("^V0*(\\d+[A-Z]?)$"));
    const auto m = re.match(campo);
    if (!m.hasMatch())
        return campo;
    QString n = m.captured(1);
    int digitos = 0;
    while (digitos < n.size() && n.at(digitos).isDigit())
        ++digitos;
    return QString(qMax(0, 3 - digitos), QLatin1Char('0')) + n;
}

void GradeItens(Fluxo& f, const Registro& r, const QString& campos, int colunas, const QString& ano)
{
    const QStringList lista = campos.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Captions are used only when at least one field has one. When every caption is empty, the
    // grid below is drawn instead.
    if (!ano.isEmpty()) {
        QStringList rotulos;
        bool algum = false;
        for (const QString& campo : lista) {
            rotulos << RotuloItemEconomico(campo, ano);
            algum = algum || !rotulos.last().isEmpty();
        }
        if (algum) {
            for (int i = 0; i < lista.size(); ++i)
                LinhaItem(f, NumeroItem(lista.at(i)), rotulos.at(i), Num(r, lista.at(i)));
            return;
        }
    }
    // Example, three columns: cells of 190 / 3 ≈ 63.3 mm, each with an 11 mm grey number cell and
    // a value box of about 49.3 mm. The last row may hold fewer cells.
    const double w = kLarguraUtil / colunas;
    const double altura = 5.5;
    for (int i = 0; i < lista.size(); i += colunas) {
        const double y = f.reserva(altura);
        for (int c = 0; c < colunas && i + c < lista.size(); ++c) {
            const QString& campo = lista.at(i + c);
            const double x = kMargem + c * w;
            f.caixa(QRectF(x, y, w, altura));
            // The fill is inset 0.1 mm so that it does not cover the frame.
            f.fundo(QRectF(x + 0.1, y + 0.1, 11, altura - 0.2), 235);
            f.linha(x + 11, y, x + 11, y + altura);
            f.texto(QRectF(x, y, 11, altura), NumeroItem(campo), Qt::AlignCenter, Fonte::Pequena);
            f.texto(QRectF(x + 12, y, w - 14, altura), Num(r, campo), Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

void DesenhaCnae(Fluxo& f, const BlocoCnae& c)
{
    Faixa(f, QStringLiteral("CNAE"));
    LinhaCaixas(f,
        { { QStringLiteral("Código CNAE KORV"), c.codigo, 1.2 }, { QStringLiteral("DV"), c.digito, 0.5 },
            { QStringLiteral("Descrição"), c.descricao, 5 },
            { QStringLiteral("CNAE informado"), c.informado, 1.3 } });
}

} // namespace vex::rpt
