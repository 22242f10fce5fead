/*
 * Builds questionnaire CSV lines whose columns follow the field order stored in the installed
 * layout tables, so a test sets values by field name and never by position. LinhasCsv reads the
 * company and unit field lists once, from the handle given at construction. empresa and unidade
 * fill a name-to-value map with defaults, apply the test's overrides, and hand the map to monta,
 * which lays it out in layout order. grava writes the finished bytes to disk unchanged, so the
 * caller chooses the encoding and line endings.
 */
#pragma once
// Lines of a questionnaire CSV file built from the installed layouts: every
// field valid by default, the test overrides the fields it is about.
#include "BancoTeste.h"
#include "core/common/valida/Cnpj.h"

#include <QFile>
#include <QMap>
#include <QStringList>

namespace vextest
{

// The two check digits of root + order number.
inline QString digitos(const QString& raiz, const QString& sufixo)
{
    // The second check digit is computed over the root, the order number and the first digit, so
    // d1 must be known before it.
    const QString d1 = vex::DigitoMod11(raiz + sufixo, 12);
    return d1 + vex::DigitoMod11(raiz + sufixo + d1, 13);
}

class LinhasCsv
{
public:
    // Both lists come from db at construction, so that store must already hold T_DEF_INF and
    // T_DEF_INF_UL; an empty table gives an empty list, and every line built from it is then just
    // ";".
    explicit LinhasCsv(const QSqlDatabase& db)
    {
        m_emp = campos(db, QStringLiteral("T_DEF_INF"));
        m_ul = campos(db, QStringLiteral("T_DEF_INF_UL"));
    }

    const QStringList& camposEmpresa() const { return m_emp; }
    const QStringList& camposUnidade() const { return m_ul; }

    // A company line, valid in every field (head office and collection unit
    // in São Paulo, single unit), with the given fields replaced.
    QString empresa(const QString& raiz, const QMap<QString, QString>& troca = {}) const
    {
        QMap<QString, QString> v { { "TIPOREG", "0" }, { "EMPRESA", raiz }, { "SEDE", "0001" },
            { "DVCNPJ", digitos(raiz, "0001") }, { "RAZAO", "Metalúrgica São João Ltda" },
            { "NOMLOGEMPALT", "das Flores" }, { "NUMLOGEMPALT", "100" }, { "BAIRROEMPALT", "BELA VISTA" },
            { "SGLUFEMPALT", "SP" }, { "NMUNEMPALT", "São Paulo" }, { "CEPEMPALT", "01310100" },
            { "DDDEMPALT", "11" }, { "TELEMPALT", "33334444" }, { "UTILINTERNET", "1" }, { "UTILEMAIL", "1" },
            { "NRESP", "Maria" }, { "CARGORESP", "Gerente" }, { "DDDRESP", "21" }, { "TELRESP", "999998888" },
            { "EMAILRESP", "maria@exemplo.com.br" }, { "UCALT", "0001" },
            { "DVUCALT", digitos(raiz, "0001") }, { "NOMLOGUCALT", "das Flores" }, { "NUMLOGUCALT", "100" },
            { "BAIRROUCALT", "BELA VISTA" }, { "SGLUFUCALT", "SP" }, { "NMUNUCALT", "São Paulo" },
            { "CEPUCALT", "01310100" }, { "DDDUCALT", "11" }, { "TELUCALT", "33334444" }, { "SITCAD", "01" },
            { "MUDESTR", "00" }, { "NDISTREMP", "Bela Vista" }, { "NDISTRUC", "Bela Vista" },
            { "DESC_LOG_EMP", "Rua" }, { "DESC_LOG_UC", "Rua" }, { "V0013", "T" }, { "V0001", "1000" },
            { "V0098", "T" }, { "CNAE", "2539" }, { "DVCNAE", "0" }, { "V0121", "5000" },
            { "OUTFORMASLIG", "00" } };
        // An override replaces the default under the same key; a key that is not a layout field
        // stays in the map but is never written, since monta only walks the layout's names.
        for (auto it = troca.begin(); it != troca.end(); ++it)
            v.insert(it.key(), it.value());
        return monta(m_emp, v);
    }

    // A unit line of the company, valid in every field.
    QString unidade(const QString& raiz, const QString& ul, const QMap<QString, QString>& troca = {}) const
    {
        // DVULALT is derived from the given ul, so a unit with another order number still gets
        // matching digits unless the test overrides DVULALT.
        QMap<QString, QString> v { { "TIPOREG", "1" }, { "EMPRESA", raiz }, { "ULALT", ul },
            { "DVULALT", digitos(raiz, ul) }, { "SITCADUL", "1" }, { "OUTRASSIT", "0" },
            { "DSC_TIPO_UL", "1" }, { "V0188", "Fábrica" }, { "V0195", "4321" } };
        for (auto it = troca.begin(); it != troca.end(); ++it)
            v.insert(it.key(), it.value());
        return monta(m_ul, v);
    }

    // The file is truncated, so each call replaces what an earlier call wrote.
    static void grava(const QString& arquivo, const QByteArray& bytes)
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private:
    static QStringList campos(const QSqlDatabase& db, const QString& tabela)
    {
        QSqlQuery q(db);
        // EXPECT rather than ASSERT because GoogleTest's fatal assertions only compile in
        // functions returning void; a failed query records the failure and gives an empty list.
        EXPECT_TRUE(q.exec(QStringLiteral("select CAMPO from %1 order by POSICAO").arg(tabela)));
        QStringList r;
        while (q.next())
            r << q.value(0).toString();
        return r;
    }
    static QString monta(const QStringList& campos, const QMap<QString, QString>& v)
    {
        QStringList partes;
        for (const QString& c : campos)
            partes << v.value(c);
        // A layout field missing from v is written as an empty value, and every line ends with
        // ';': for layout fields A, B and C with only A set to 1, the line is "1;;;".
        return partes.join(QLatin1Char(';')) + QLatin1Char(';');
    }

    QStringList m_emp, m_ul;
};

} // namespace vextest
