#pragma once
// An installed folder with one company (root 11222333, head office 0001),
// its questionnaire rows and, per test, units of the register; the data
// module created and the questionnaire open in edit state.
#include "BancoTeste.h"

namespace vextest
{

// A unit of the register: ulnovanova "1" for one typed in during the survey.
struct UnidadeCadastro {
    QString ul;
    QString tipoul = QStringLiteral("0");
    QString ulnovanova = QStringLiteral("0");
    bool comInful = true;
};

class FixtureUnidades : public ModuloTeste
{
protected:
    static inline const QString kEmp = QStringLiteral("11222333");

    // Company rows (chapter G answer v0098/v0105, EMPNOVA "0"), the units, then
    // the data module with the questionnaire open for editing.
    void cria(const QList<UnidadeCadastro>& uls, const QString& v0098 = QStringLiteral("F"),
        const QString& v0105 = QStringLiteral("T"), const QString& ulunicaOld = QStringLiteral("0"))
    {
        ASSERT_TRUE(m_pasta.ok());
        m_db = m_pasta.abre(QStringLiteral("apoio"));
        sql(QStringLiteral("insert into infcadc (anopesq, empresa, sede, dvcnpj, empnova) "
                           "values ('2023','11222333','0001','81','0')"));
        sql(QStringLiteral(
            "insert into infempc (anopesq, empresa, v0098, v0105, v0099, v0106, cnae, dvcnae, v0221) "
            "values ('2023','11222333','%1','%2','PARAFUSOS',3,'2539','0','USINAGEM')")
                .arg(v0098, v0105));
        sql(QStringLiteral("insert into infregc (anopesq, empresa, v0107, v0121, v0187) "
                           "values ('2023','11222333',2,5000,7)"));
        const QString unica
            = uls.size() == 1 && ulunicaOld == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
        for (const UnidadeCadastro& u : uls) {
            sql(QStringLiteral(
                "insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica, ulunicaold, "
                "ulnovanova, cnae, uful) values ('11222333','%1','00','%2','%3','%4','%5','%2','25390','35')")
                    .arg(u.ul, u.ulnovanova, u.tipoul, unica, ulunicaOld));
            if (u.comInful)
                sql(QStringLiteral("insert into inful (anopesq, empresa, ulalt, dvulalt, v0195, dsc_tipo_ul) "
                                   "values ('2023','11222333','%1','00', 4321, '%2')")
                        .arg(u.ul,
                            u.tipoul == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2")));
        }
        m_principal.DefineCnpjAtual(kEmp);
        m_dm = std::make_unique<vex::TdmForm>(m_principal, m_ui);
        ASSERT_TRUE(m_dm->cria(m_pasta.pasta())) << qPrintable(m_dm->erroCriacao());
        m_dm->AbreQuestionario(true);
    }
    // A trigger that makes every statement of kind ("insert", "update", "delete") on tabela fail.
    void falhaEm(const QString& tipo, const QString& tabela)
    {
        sql(QStringLiteral(
            "create trigger falha_%1_%2 before %1 on %2 begin select raise(abort, 'falha forçada'); end")
                .arg(tipo, tabela));
    }
};

} // namespace vextest
