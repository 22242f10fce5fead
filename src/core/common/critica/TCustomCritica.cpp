/*
 * Keeps the catalogue of error entries in insertion order, found by a linear scan on the code. It
 * also runs the CEP and CNAE look-ups through abreConsulta, which gets a query for the mode from
 * NovaConsulta and binds positional values. abreConsulta turns any failure into an error box
 * followed by ErroBanco. In mode 1, table names are qualified with the server connection name.
 */
#include "core/common/critica/TCustomCritica.h"

#include "core/common/base/VexErro.h"
#include "core/common/db/uDBUtils.h"

#include <QSqlError>

namespace vex
{

TCustomCritica::TCustomCritica(quint8 modo, IInteracao& ui)
    : m_modo(modo)
    , m_ui(ui)
{
}

TCustomCritica::~TCustomCritica() = default;

bool TCustomCritica::ExisteErro(int codigo) const
{
    return IndiceErro(codigo) >= 0;
}

int TCustomCritica::IndiceErro(int codigo) const
{
    // The first match is the only one, since AdicionaErro removes the code before appending it.
    for (int i = 0; i < m_erros.size(); ++i)
        if (m_erros.at(i).Codigo == codigo)
            return i;
    return -1;
}

QString TCustomCritica::TituloErro(int codigo) const
{
    const int i = IndiceErro(codigo);
    return i < 0 ? QString() : m_erros.at(i).Titulo;
}

QString TCustomCritica::AjudaErro(int codigo) const
{
    const int i = IndiceErro(codigo);
    return i < 0 ? QString() : m_erros.at(i).Ajuda;
}

void TCustomCritica::AdicionaErro(int codigo, const QString& titulo, const QString& ajuda, int porUL)
{
    // Replacing an entry moves it to the end: adding code 5 to [5, 7] gives [7, 5].
    RemoveErro(codigo);
    m_erros.append({ codigo, titulo, ajuda, porUL });
}

void TCustomCritica::RemoveErro(int codigo)
{
    const int i = IndiceErro(codigo);
    if (i >= 0)
        m_erros.removeAt(i);
}

int TCustomCritica::QtdErrosUL() const
{
    int n = 0;
    // Only entries with a nonzero PorUL count; TProgressCustomCritica multiplies this by the
    // number of local units.
    for (const RErro& e : m_erros)
        if (e.PorUL != 0)
            ++n;
    return n;
}

std::unique_ptr<QSqlQuery> TCustomCritica::NovaConsulta() const
{
    switch (m_modo) {
    case 0:
        return std::make_unique<QSqlQuery>(DatabasePadrao());
    case 1:
        // The named connection is taken as it is; passing false means it is not opened here.
        return std::make_unique<QSqlQuery>(QSqlDatabase::database(m_conexaoServidor, false));
    default:
        return nullptr;
    }
}

std::unique_ptr<QSqlQuery> TCustomCritica::abreConsulta(
    const QString& sql, const QVariantList& valores, const QString& erro)
{
    std::unique_ptr<QSqlQuery> q = NovaConsulta();
    QString causa;
    // Each of the three failures (no query for the mode, prepare refused, exec refused) sets
    // causa, and the box and throw below depend on it.
    if (!q) {
        causa = QStringLiteral("modo de banco de dados %1 sem consulta").arg(m_modo);
    } else if (!q->prepare(sql)) {
        causa = q->lastError().text();
    } else {
        // Values bind by position, in the order of the ? marks.
        for (int i = 0; i < valores.size(); ++i)
            q->bindValue(i, valores.at(i));
        if (!q->exec())
            causa = q->lastError().text();
    }
    if (!causa.isNull()) {
        m_ui.msgErro(erro);
        throw ErroBanco(erro + QStringLiteral(": ") + causa);
    }
    return q;
}

QString TCustomCritica::ConsultaCep(const QString& cep, const QString& municipio)
{
    // Both marks take the CEP itself, so the rows are the ranges with cepini <= cep <= cepfin, and
    // ordering by cepini makes the first row the range with the lowest start.
    const QString tabela = m_modo == 1 ? tabelaServidor(QStringLiteral("v_cep")) : QStringLiteral("v_cep");
    const auto q = abreConsulta(
        QStringLiteral("select * from %1 where cepini <= ? and  cepfin >= ? order by cepini").arg(tabela),
        { cep, cep }, QStringLiteral("Erro na Abertura da tabela de CEP"));
    if (!q->next())
        return QStringLiteral("0");
    // The municipality is compared as exact text against the munic column.
    return q->value(QStringLiteral("munic")).toString() == municipio ? QStringLiteral("1")
                                                                     : QStringLiteral("2");
}

QString TCustomCritica::ConsultaCnae(const QString& cnae)
{
    // Mode 1 uses VisaoCnae exactly as set, without tabelaServidor qualification.
    const QString tabela = m_modo == 1 ? VisaoCnae : QStringLiteral("cnae");
    const auto q = abreConsulta(QStringLiteral("select * from %1 where cnae = ?").arg(tabela), { cnae },
        QStringLiteral("Erro na Abertura da tabela CNAE"));
    if (!q->next())
        return {};
    // The code and its check digit are concatenated: cnae "1234" with dvcnae "5" gives "12345".
    return q->value(QStringLiteral("cnae")).toString() + q->value(QStringLiteral("dvcnae")).toString();
}

} // namespace vex
