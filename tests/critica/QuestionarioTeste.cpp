/*
 * Base fixture for questionnaire checks. SetUp seeds the company's three rows in the "apoio"
 * database and fills them with the clean values through define. It then builds the data module and
 * a pending-items verifier that writes into m_lista. verifica opens the questionnaire, runs the
 * verifier and returns the captions, and legendasDoCodigo and codigosListados read the same list
 * afterwards.
 */
#include "QuestionarioTeste.h"

#include "core/common/db/uDBUtils.h"
#include "core/common/text/SysId.h"
#include "core/company/critica/TCriticaVEXComINF.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace vextest
{

void QuestionarioTeste::SetUp()
{
    ModuloTeste::SetUp();
    ASSERT_TRUE(m_pasta.ok());
    m_db = m_pasta.abre(QStringLiteral("apoio"));
    sql(QStringLiteral(
            "insert into infcadc (anopesq, empresa, sede, dvcnpj) values ('2023', :e, '0001', '81')"),
        { { "e", kEmpresa } });
    sql(QStringLiteral("insert into infempc (anopesq, empresa) values ('2023', :e)"), { { "e", kEmpresa } });
    sql(QStringLiteral("insert into infregc (anopesq, empresa) values ('2023', :e)"), { { "e", kEmpresa } });
    define({});
    m_principal.DefineCnpjAtual(kEmpresa);
    m_dm = std::make_unique<vex::TdmForm>(m_principal, m_ui);
    ASSERT_TRUE(m_dm->cria(m_pasta.pasta())) << qPrintable(m_dm->erroCriacao());
    // The lambda reads m_fabrica at each call, so a test may set its own check factory after
    // SetUp. When none is set, the lambda builds a TCriticaVEXComINF.
    m_pendencias = std::make_unique<vex::VerificacaoPendencias>(
        *m_dm, m_ui, m_lista, [this](vex::IInteracao& ui, vex::IPrincipal& p) {
            return m_fabrica ? m_fabrica(ui, p) : std::make_unique<vex::TCriticaVEXComINF>(0, ui, p);
        });
}

void QuestionarioTeste::TearDown()
{
    // The verifier holds references into the fixture, so it is released before the base teardown.
    m_pendencias.reset();
    ModuloTeste::TearDown();
}

void QuestionarioTeste::define(const QMap<QString, QString>& cad, const QMap<QString, QString>& emp)
{
    // Each clean field, overridden by the given changes, is written with its own update, and an
    // empty value stores NULL.
    const auto grava = [this](const QString& tabela, QMap<QString, QString> valores,
                           const QMap<QString, QString>& mudancas) {
        for (auto it = mudancas.begin(); it != mudancas.end(); ++it)
            valores.insert(it.key(), it.value());
        for (auto it = valores.begin(); it != valores.end(); ++it)
            sql(QStringLiteral("update %1 set %2 = :v where empresa = :e").arg(tabela, it.key()),
                { { "v", it.value().isEmpty() ? QVariant() : QVariant(it.value()) }, { "e", kEmpresa } });
    };
    grava(QStringLiteral("infcadc"), CadastroLimpo(), cad);
    grava(QStringLiteral("infempc"), EconomicoLimpo(), emp);
}

void QuestionarioTeste::adicionaUL(const QString& ul, double v0195)
{
    // The register row has ulnova, tipoul and ulnovanova set to "1", and the unit row carries only
    // its check digit and v0195.
    sql(QStringLiteral(
            "insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica, ulunicaold, ulnovanova) "
            "values (:e, :ul, '00', '1', '1', '0', '0', '1')"),
        { { "e", kEmpresa }, { "ul", ul } });
    sql(QStringLiteral(
            "insert into inful (anopesq, empresa, ulalt, dvulalt, v0195) values ('2023', :e, :ul, '00', :v)"),
        { { "e", kEmpresa }, { "ul", ul }, { "v", v0195 } });
}

QStringList QuestionarioTeste::verifica()
{
    m_dm->AbreQuestionario(true);
    m_pendencias->aoAbrirQuestionario();
    m_pendencias->Executa();
    return m_lista.legendas();
}

QStringList QuestionarioTeste::legendasDoCodigo(int codigo) const
{
    QStringList r;
    for (int linha : m_lista.linhasDoCodigo(codigo))
        r << m_lista.entrada(linha).legenda;
    return r;
}

QList<int> QuestionarioTeste::codigosListados() const
{
    QList<int> r;
    for (const vex::EntradaErro& e : m_lista.entradas())
        r << e.codigo;
    // The codes are sorted so tests can compare them regardless of the list's order.
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace vextest
