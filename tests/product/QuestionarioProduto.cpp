/*
 * A gtest fixture that puts a clean product questionnaire in an installed data folder and runs the
 * product check over it the way vexprd does. SetUp resets the default database and the SysId
 * registry, opens the store, restores the clean rows, creates the data module on the folder and
 * then connects the pending-issues check to that module, the recorded interaction and the error
 * list. TearDown releases these in reverse order. Tests change rows with sql, linha and unidade,
 * call verifica, then read the codes and captions that the check left in m_lista.
 */
#include "QuestionarioProduto.h"

#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"

#include <QSqlError>
#include <QSqlQuery>

namespace vextest
{

void QuestionarioProduto::SetUp()
{
    // Clearing the default database and the SysId registry keeps state from an earlier test from
    // carrying over; TearDown repeats both steps.
    vex::EsqueceDatabasePadrao();
    vex::ZeraSysIdParaTestes();
    vex::RegisterSysId(QStringLiteral("#PR"));
    ASSERT_TRUE(m_pasta.ok());
    m_db = m_pasta.abre();
    // The clean rows are written before the data module is created, so the module opens a store
    // that is already in its starting state.
    reinicia();
    m_dm = std::make_unique<vex::prd::TdmForm>(m_principal, m_ui);
    // Creation failing ends the test here, and the data module's own creation error is shown.
    ASSERT_TRUE(m_dm->cria(m_pasta.pasta())) << m_dm->erroCriacao().toStdString();
    // The check receives *m_dm, so it is built after the data module and TearDown resets it before
    // the module.
    m_pendencias = std::make_unique<vex::prd::VerificacaoPendencias>(*m_dm, m_ui, m_lista);
}

void QuestionarioProduto::TearDown()
{
    m_pendencias.reset();
    m_dm.reset();
    // Assigning an empty handle drops this fixture's reference to the connection before the
    // default database is cleared.
    m_db = QSqlDatabase();
    vex::EsqueceDatabasePadrao();
    vex::ZeraSysIdParaTestes();
}

void QuestionarioProduto::sql(const QString& s, const QVariantMap& valores)
{
    QSqlQuery q(m_db);
    // An ASSERT inside a void helper only returns from the helper; callers that go on must check
    // HasFatalFailure, as the list overload does.
    ASSERT_TRUE(q.prepare(s)) << qPrintable(s) << " -> " << qPrintable(q.lastError().text());
    for (auto it = valores.begin(); it != valores.end(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
    ASSERT_TRUE(q.exec()) << qPrintable(s) << " -> " << qPrintable(q.lastError().text());
}

void QuestionarioProduto::sql(const QStringList& comandos)
{
    // One transaction: the store syncs every commit to disk.
    ASSERT_TRUE(m_db.transaction());
    for (const QString& s : comandos) {
        sql(s);
        // A fatal failure in a single statement returns only from that call, so the loop checks
        // for it and rolls back, leaving the store as it was before the list.
        if (HasFatalFailure()) {
            m_db.rollback();
            return;
        }
    }
    ASSERT_TRUE(m_db.commit());
}

QString QuestionarioProduto::valor(const QString& s)
{
    QSqlQuery q(m_db);
    EXPECT_TRUE(q.exec(s)) << qPrintable(q.lastError().text());
    // Only the first column of the first row is read. A failed query is reported without stopping
    // the test, and because next() then finds no row, it returns "<nenhuma>".
    return q.next() ? q.value(0).toString() : QStringLiteral("<nenhuma>");
}

void QuestionarioProduto::reinicia()
{
    // Appends one statement to the clean script so the whole reset runs in a single transaction;
    // it sets the average price of 1093.2100 to 25400.
    sql(SqlQuestionarioLimpo()
        << "update infprecomedio set valprecomedio = 25400 where codprod = '1093.2100'");
}

void QuestionarioProduto::linha(const QString& codProd, const QVariantMap& valores, const QString& sufixo)
{
    // Every line gets year 2023, company 11222333 and the given suffix. Its check digit is looked
    // up in t_cadul, so the subquery yields NULL unless the unit is registered first.
    QStringList colunas { "anopesq", "empresa", "sufixoul", "dvul", "codprod" };
    QStringList marcas { "'2023'", "'11222333'", ":suf", "(select dvul from t_cadul where ul = :suf)",
        ":cod" };
    QVariantMap v { { "suf", sufixo }, { "cod", codProd } };
    // Columns and placeholders are added in the same pass, so they stay paired. For example,
    // {"qtdeprod", 0.05} adds the column qtdeprod and the value :qtdeprod. Columns left out stay
    // NULL.
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        colunas << it.key();
        marcas << ':' + it.key();
        v.insert(it.key(), it.value());
    }
    sql(QStringLiteral("insert into infprodul (%1) values (%2)").arg(colunas.join(", "), marcas.join(", ")),
        v);
}

void QuestionarioProduto::unidade(const QString& sufixo, const QString& dv)
{
    const QVariantMap v { { "suf", sufixo }, { "dv", dv } };
    sql("insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, cnae, ulunica) values "
        "('11222333', :suf, :dv, '0', '1', '10937', '0')",
        v);
    // Once a second unit exists, every unit of the company is marked as not the only one,
    // including the head office.
    sql("update t_cadul set ulunica = '0' where empresa = '11222333'");
    sql("insert into infcadul (anopesq, empresa, sufixoul, dvul, sgluful, nmunul, sitcadul, cnae) values "
        "('2023', '11222333', :suf, :dv, 'SP', 'São Paulo', '01', '1093')",
        v);
    sql("insert into infecoul (anopesq, empresa, sufixoul, dvul, recliq, totvendano, matprima01) values "
        "('2023', '11222333', :suf, :dv, 1000, 1000, 'Cacau')",
        v);
    // The new unit gets its own 1093.2100 line, so the questionnaire stays complete for it.
    linha("1093.2100",
        { { "nproduto", "Gomas de mascar" }, { "unidmed", "t" }, { "unidmedalt", "t" }, { "qtdeprod", 0.05 },
            { "qtdevend", 0.04 }, { "totprodvend", 1000 } },
        sufixo);
}

QStringList QuestionarioProduto::verifica()
{
    // Closing and reopening makes the data module read the rows just changed by SQL. EXPECT rather
    // than ASSERT lets the test still look at the list if opening fails.
    m_dm->FechaQuestionario();
    EXPECT_TRUE(m_dm->AbreQuestionario(kRaiz));
    m_pendencias->aoAbrirQuestionario();
    // The result of the check is kept in m_concluida for tests to inspect.
    m_concluida = m_pendencias->Executa();
    return m_lista.legendas();
}

QList<int> QuestionarioProduto::codigos() const
{
    QList<int> r;
    for (const vex::EntradaErro& e : m_lista.entradas())
        r.append(e.codigo);
    return r;
}

QStringList QuestionarioProduto::legendasDoCodigo(int codigo) const
{
    QStringList r;
    // Captions come back in list order, with one entry for each time the code was listed.
    for (const vex::EntradaErro& e : m_lista.entradas())
        if (e.codigo == codigo)
            r.append(e.legenda);
    return r;
}

} // namespace vextest
