#pragma once
// The clean questionnaire of QuestionarioTeste (no rule broken) with chapter
// H, a fresh economic row per case and, for several-unit companies,
// productive local units whose totals match the company's. Tests change
// fields and read the captions of a code.
#include "QuestionarioTeste.h"

#include "core/common/critica/RegistradorErros.h"
#include "core/company/critica/TCriticaVEXComINF.h"

#include <algorithm>

namespace vextest
{

using Campos = QMap<QString, QString>;

inline Campos com(Campos a, const Campos& b)
{
    for (auto it = b.begin(); it != b.end(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

// The same company with several units: two productive units (see kUnidadeLimpa
// and kSegundaUnidade) whose personnel, salaries and costs add up to it.
inline const Campos kVariasUnidades
    = { { "V0098", "F" }, { "V0105", "T" }, { "V0106", "2" }, { "V0099", "" }, { "V0102", "" } };

// An industrial unit in operation in Rio de Janeiro that breaks no unit rule.
inline const Campos kUnidadeLimpa = {
    { "DVULALT", "00" },
    { "NOMLOGULALT", "RUA DO OUVIDOR" },
    { "NUMLOGULALT", "10" },
    { "COMPLULALT", "" },
    { "BAIRROULALT", "CENTRO" },
    { "CEPULALT", "20040030" },
    { "SGLUFULALT", "RJ" },
    { "NMUNULALT", "Rio de Janeiro" },
    { "DESC_LOG", "RUA" },
    { "CODUFUL", "33" },
    { "CODMUNUL", "04557" },
    { "NDISTRUL", "" },
    { "DDDULALT", "21" },
    { "TELULALT", "22223333" },
    { "RAMALULALT", "" },
    { "SITCADUL", "1" },
    { "OUTRASSIT", "0" },
    { "DATMESUL", "" },
    { "DATANOUL", "" },
    { "RAIZLIGUL", "" },
    { "SUFLIGUL", "" },
    { "DVLIGUL", "" },
    { "DSC_TIPO_UL", "1" },
    { "CNAE", "2539" },
    { "DVCNAE", "0" },
    { "DSCATIVUL", "PARAFUSOS" },
    { "V0188", "PARAFUSOS" },
    { "V0191", "100" },
    { "V0194", "10" },
    { "V0195", "400000" },
    { "V0196", "100000" },
    { "V0197", "500000" },
    { "V0198", "0" },
    { "V0199", "0" },
    { "V0200", "0" },
    { "V0201", "100000" },
    { "V0202", "10000" },
    { "V0203", "20000" },
    { "V0204", "0" },
};
inline const Campos kSegundaUnidade = com(
    kUnidadeLimpa, { { "V0194", "5" }, { "V0195", "114800" }, { "V0196", "0" }, { "V0197", "300000" } });

class QuestionarioEconomico : public QuestionarioTeste
{
protected:
    // The clean rows with the given changes; chapter H emptied, then reg set.
    void defineEco(const Campos& cad, const Campos& emp, const Campos& reg = {})
    {
        // One transaction: a case writes a hundred fields.
        ASSERT_TRUE(m_db.transaction());
        // A fresh economic row, so no change of an earlier case survives.
        sql(QStringLiteral("delete from infempc where empresa = :e"), { { "e", kEmpresa } });
        sql(QStringLiteral("insert into infempc (anopesq, empresa) values ('2023', :e)"),
            { { "e", kEmpresa } });
        define(cad, emp);
        QStringList nulos;
        for (int item = 107; item <= 187; ++item)
            nulos << QStringLiteral("V%1 = null").arg(item, 4, 10, QLatin1Char('0'));
        sql(QStringLiteral("update infregc set OBSGERAL = null, %1 where empresa = :e").arg(nulos.join(", ")),
            { { "e", kEmpresa } });
        for (auto it = reg.begin(); it != reg.end(); ++it)
            sql(QStringLiteral("update infregc set %1 = :v where empresa = :e").arg(it.key()),
                { { "v", it.value().isEmpty() ? QVariant() : QVariant(it.value()) }, { "e", kEmpresa } });
        ASSERT_TRUE(m_db.commit());
    }
    // A local unit: its INFUL row (kUnidadeLimpa with the changes) and its
    // register row (ULNOVANOVA as given).
    void insereUL(
        const QString& ul, const Campos& mudancas = {}, const QString& novaNova = QStringLiteral("0"))
    {
        const Campos campos = com(kUnidadeLimpa, mudancas);
        sql(QStringLiteral(
                "insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica, ulunicaold, ulnovanova) "
                "values (:e, :ul, :dv, '0', '1', '0', '0', :nn)"),
            { { "e", kEmpresa }, { "ul", ul }, { "dv", campos.value("DVULALT") }, { "nn", novaNova } });
        QStringList colunas { "ANOPESQ", "EMPRESA", "ULALT" };
        QStringList marcas { ":ano", ":e", ":ul" };
        QVariantMap valores { { "ano", "2023" }, { "e", kEmpresa }, { "ul", ul } };
        int i = 0;
        for (auto it = campos.begin(); it != campos.end(); ++it, ++i) {
            colunas << it.key();
            marcas << QStringLiteral(":c%1").arg(i);
            valores.insert(
                QStringLiteral("c%1").arg(i), it.value().isEmpty() ? QVariant() : QVariant(it.value()));
        }
        sql(QStringLiteral("insert into inful (%1) values (%2)").arg(colunas.join(','), marcas.join(',')),
            valores);
    }
    void removeULs()
    {
        sql(QStringLiteral("delete from inful where empresa = :e"), { { "e", kEmpresa } });
        sql(QStringLiteral("delete from t_cadul where empresa = :e"), { { "e", kEmpresa } });
    }
    // Captions of a code in sorted order (the list's order among equal codes
    // depends only on the messages).
    QStringList ordenadas(int codigo) const
    {
        QStringList l = legendasDoCodigo(codigo);
        std::sort(l.begin(), l.end());
        return l;
    }
    // Runs the check straight into a fresh list, without the justification
    // look-up and without the final sorting: the rows in report order.
    QList<vex::EntradaErro> executaDireto(vex::ModeloListaErros& lista)
    {
        m_dm->AbreQuestionario(true);
        vex::RegistradorErros reg(lista);
        vex::TCriticaVEXComINF critica(0, m_ui, m_principal);
        critica.Executa(reg, m_dm->qryCad, m_dm->qryUL, m_dm->qryEmp, m_dm->qryReg, m_dm->qryTCadUl);
        return lista.entradas();
    }
};

// One table row of a rule test: the changes, the code looked at and its
// captions (sorted), word for word.
struct CasoRegra {
    const char* nome;
    Campos cad;
    Campos emp;
    Campos reg;
    int codigo;
    QStringList esperado;
    QList<int> codigos; // every code listed, one per entry, sorted: no other rule may fire
};

} // namespace vextest
