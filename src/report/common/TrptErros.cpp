/*
 * Lays out the error-list report and runs the row query that decides whether a single report
 * prints.
 */
#include "report/common/TrptErros.h"

#include "report/common/Bandas.h"

namespace vex::rpt
{

void TituloCentral(Fluxo& f, const QString& titulo)
{
    // Reserving 9 mm for an 8 mm title leaves 1 mm of space under it.
    const double y = f.reserva(9);
    f.texto(QRectF(kMargem, y, f.larguraUtil(), 8), titulo, Qt::AlignCenter, Fonte::Titulo);
}

QString CnpjSede(const Registro& r)
{
    return Txt(r, QStringLiteral("EMPRESA")) + QLatin1Char('/') + Txt(r, QStringLiteral("SEDE"))
        + QLatin1Char('-') + Txt(r, QStringLiteral("DVCNPJ"));
}

void TrptErros::monta(Fluxo& f)
{
    TituloCentral(f, QStringLiteral("RELATÓRIO DE ERROS"));
    // Without EMPRESA the CNPJ box stays blank instead of showing "/-".
    const bool temEmpresa = !Txt(m_cad, QStringLiteral("EMPRESA")).isEmpty();
    QList<Caixa> caixas { { QStringLiteral("CNPJ Raiz:"), temEmpresa ? CnpjSede(m_cad) : QString(), 1.5 },
        { QStringLiteral("Razão Social:"), Txt(m_cad, QStringLiteral("RAZAO")), 4 } };
    if (m_data.isValid())
        caixas.append({ QStringLiteral("Data:"), m_data.toString(QStringLiteral("dd/MM/yyyy")), 1 });
    LinhaCaixas(f, caixas);
    f.reserva(2);
    // The captions are joined with newlines, so each error takes its own line, in list order.
    Memo(f, QStringLiteral("Descrição dos Erros"), m_legendas.join(QLatin1Char('\n')), 20);
}

ExecucaoSimples ConsultaSimples(const QSqlDatabase& db, const QString& sql, const QString& raiz)
{
    ExecucaoSimples e;
    e.linhas = LeRegistros(db, sql, { { QStringLiteral("e"), raiz } });
    // An empty raiz is the blank form, which prints only when the query finds nothing; a company
    // prints only when it has rows.
    e.imprime = raiz.isEmpty() ? e.linhas.isEmpty() : !e.linhas.isEmpty();
    return e;
}

} // namespace vex::rpt
