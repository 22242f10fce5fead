#pragma once
// A data folder with one company questionnaire (the clean one of the check
// tests) on the default connection name "impressao", and helpers to change
// its rows and read a PDF back.
#include "TextoPdf.h"
#include "support/PastaInstalada.h"
#include "support/QuestionarioLimpo.h"

#include "core/common/db/Comando.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vextest
{

inline const QString kRaizImpressao = QStringLiteral("11222333");

class FixtureImpressao : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pasta.ok());
        ASSERT_TRUE(m_saida.isValid());
        m_db = m_pasta.abre(QStringLiteral("impressao"));
        QString erro;
        ASSERT_TRUE(insereQuestionarioLimpo(m_db, kRaizImpressao, QStringLiteral("81"), &erro))
            << qPrintable(erro);
    }

    void sql(const QString& texto, const QVariantMap& valores = {})
    {
        QVariantMap v = valores;
        if (texto.contains(QLatin1String(":e")))
            v.insert(QStringLiteral("e"), kRaizImpressao);
        vex::executaComando(m_db, texto, v);
    }

    // Adds a local unit to the questionnaire and the register.
    void unidade(const QString& ul, const QString& dv, const QString& extra = {})
    {
        sql(QStringLiteral(
                "insert into inful (anopesq, empresa, ulalt, dvulalt) values ('2023', :e, :u, :d)"),
            { { "u", ul }, { "d", dv } });
        sql(QStringLiteral("insert into t_cadul (empresa, ul, dvul, ulnova, tipoul, ulunica) "
                           "values (:e, :u, :d, '0', '1', '0')"),
            { { "u", ul }, { "d", dv } });
        if (!extra.isEmpty())
            sql(QStringLiteral("update inful set %1 where empresa = :e and ulalt = :u").arg(extra),
                { { "u", ul } });
    }

    QString arquivo(const QString& nome) const { return m_saida.filePath(nome); }

    PastaInstalada m_pasta;
    QTemporaryDir m_saida;
    QSqlDatabase m_db;
};

} // namespace vextest
