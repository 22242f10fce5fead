#include "report/company/Formulario.h"

#include "core/company/formulario/ItensEconomicos.h"

#include <QRegularExpression>

namespace vex::rpt
{

void LinhaCaixas(Fluxo& f, const QList<Caixa>& caixas, double altura)
{
    double soma = 0;
    for (const Caixa& c : caixas)
        soma += c.peso;
    const double y = f.reserva(altura);
    double x = kMargem;
    for (const Caixa& c : caixas) {
        const double w = kLarguraUtil * c.peso / soma;
        CaixaRotulada(f, x, y, w, c.rotulo, c.valor, altura, c.direita ? Qt::AlignRight : Qt::AlignLeft);
        x += w;
    }
}

void LinhaCaixas(Fluxo& f, std::initializer_list<Caixa> caixas, double altura)
{
    LinhaCaixas(f, QList<Caixa>(caixas), altura);
}

QString NumeroItem(const QString& campo)
{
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
    const double w = kLarguraUtil / colunas;
    const double altura = 5.5;
    for (int i = 0; i < lista.size(); i += colunas) {
        const double y = f.reserva(altura);
        for (int c = 0; c < colunas && i + c < lista.size(); ++c) {
            const QString& campo = lista.at(i + c);
            const double x = kMargem + c * w;
            f.caixa(QRectF(x, y, w, altura));
            f.fundo(QRectF(x + 0.1, y + 0.1, 11, altura - 0.2), 235);
            f.linha(x + 11, y, x + 11, y + altura);
            f.texto(QRectF(x, y, 11, altura), NumeroItem(campo), Qt::AlignCenter, Fonte::Pequena);
            f.texto(QRectF(x + 12, y, w - 14, altura), Num(r, campo), Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

void LinhaMarcas(Fluxo& f, const QString& rotulo, std::initializer_list<QPair<QString, bool>> marcas)
{
    const double altura = 6.0;
    const double y = f.reserva(altura);
    f.caixa(QRectF(kMargem, y, kLarguraUtil, altura));
    f.texto(QRectF(kMargem + 1.5, y, 80, altura), rotulo, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
        Fonte::Pequena);
    double x = kMargem + 84;
    const double passo = (kLarguraUtil - 86) / qMax<qsizetype>(1, marcas.size());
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
        f.texto(
            QRectF(kMargem, y, kLarguraUtil, 4.5), rotulo, Qt::AlignLeft | Qt::AlignVCenter, Fonte::Negrito);
    }
    const QStringList linhas = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    double usada = 0;
    for (const QString& l : linhas) {
        const double h = f.alturaTexto(kLarguraUtil - 4, l) + 0.4;
        const double y = f.reserva(h);
        f.linha(kMargem, y, kMargem, y + h);
        f.linha(kMargem + kLarguraUtil, y, kMargem + kLarguraUtil, y + h);
        if (usada == 0)
            f.linha(kMargem, y, kMargem + kLarguraUtil, y);
        f.texto(
            QRectF(kMargem + 2, y, kLarguraUtil - 4, h), l, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        usada += h;
    }
    if (usada < alturaMinima) {
        const double y = f.reserva(alturaMinima - usada);
        f.linha(kMargem, y, kMargem, y + alturaMinima - usada);
        f.linha(kMargem + kLarguraUtil, y, kMargem + kLarguraUtil, y + alturaMinima - usada);
    }
    f.linha(kMargem, f.y(), kMargem + kLarguraUtil, f.y());
    f.reserva(2);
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
