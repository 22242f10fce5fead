/*
 * Builds a test store holding two companies, each with rows in every questionnaire table, then
 * creates the module that backup and restore run against. copia and restaura drive TBackup_VEXCOM
 * and TRestore_VEXCOM, answering their questions through m_ui. linhasDe, apagaEmpresa and
 * restosNoBanco let tests compare the rows and find leftovers in the store folder. entradasDe
 * reads an archive with TZLBArchive, and montaArquivo writes one with the separate auxiliar::monta
 * writer, so archives can be taken apart, altered and rebuilt.
 */
#pragma once
// A store with two companies, each with rows in every questionnaire table
// (register, answers, units, justifications, unit register), and helpers to
// take a backup of one of them and to repack an archive entry by entry.
#include "archive/Auxiliar.h"
#include "company/BancoTeste.h"
#include "support/QuestionarioLimpo.h"

#include "core/common/archive/TZLBArchive.h"
#include "core/company/CopiaVexCom.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace vextest
{

// The roots of the two companies inserted in SetUp, with check digits 81 and 61.
inline const QString kRaiz = QStringLiteral("11222333");
inline const QString kOutra = QStringLiteral("11444777");

// The entries of an archive, in order, as (name, bytes).
inline std::vector<std::pair<QString, QByteArray>> entradasDe(const QString& arquivo)
{
    // Entries keep archive order. OpenArchive's result is not checked, and Count throws when no
    // archive is open.
    std::vector<std::pair<QString, QByteArray>> r;
    vex::TZLBArchive a;
    a.OpenArchive(arquivo);
    for (int i = 0; i < a.Count(); ++i) {
        vex::TZLBEntry e;
        a.GetEntry(i, e);
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        a.ExtractToStream(i, b);
        r.emplace_back(e.nome, bytes);
    }
    return r;
}

// Writes entries as an archive at caminho (an independent writer).
inline void montaArquivo(const QString& caminho, const std::vector<std::pair<QString, QByteArray>>& entradas)
{
    // Names go through toLatin1, and monta writes them without TZLBArchive's checks, so entries
    // such as "../x" or duplicate names can be built.
    std::vector<auxiliar::Entrada> e;
    for (const auto& par : entradas) {
        auxiliar::Entrada x;
        x.nome = par.first.toLatin1();
        x.conteudo = par.second;
        e.push_back(x);
    }
    auxiliar::grava(caminho, auxiliar::monta(e));
}

inline QByteArray hashArquivo(const QString& caminho)
{
    // A SHA-256 of the whole file, compared before and after to prove a file is byte-for-byte
    // unchanged.
    return QCryptographicHash::hash(auxiliar::le(caminho), QCryptographicHash::Sha256);
}

class FixtureCopia : public ModuloTeste
{
protected:
    void SetUp() override
    {
        ModuloTeste::SetUp();
        ASSERT_TRUE(m_pasta.ok());
        ASSERT_TRUE(m_destino.isValid());
        m_db = m_pasta.abre(QStringLiteral("apoio"));
        const std::pair<QString, QString> empresas[] { { kRaiz, QStringLiteral("81") },
            { kOutra, QStringLiteral("61") } };
        // For each company: a clean questionnaire, then one row with survey year 2023 in inful,
        // infjust and infjustul, plus one unit "0002" in t_cadul.
        for (const auto& [raiz, dv] : empresas) {
            QString erro;
            ASSERT_TRUE(insereQuestionarioLimpo(m_db, raiz, dv, &erro)) << qPrintable(erro);
            const QVariantMap e { { "e", raiz } };
            sql(QStringLiteral("insert into inful (anopesq, empresa, ulalt, dvulalt, sglufulalt, nmunulalt) "
                               "values ('2023', :e, '0002', '42', 'SP', 'São Paulo')"),
                e);
            sql(QStringLiteral("insert into infjust (anopesq, empresa, coderro, justerro) values ('2023', "
                               ":e, '024', 'x')"),
                e);
            sql(QStringLiteral("insert into infjustul (anopesq, empresa, coderro, ulalt, justerro) "
                               "values ('2023', :e, '150', '0002', 'x')"),
                e);
            sql(QStringLiteral(
                    "insert into t_cadul (empresa, ul, dvul, tipoul) values (:e, '0002', '42', '1')"),
                e);
        }
        // The module is created only after both companies' rows are in place.
        criaModulo();
    }

    void criaModulo()
    {
        m_dm = std::make_unique<vex::TdmForm>(m_principal, m_ui);
        // ASSERT in a void helper ends only criaModulo; the caller's SetUp carries on.
        ASSERT_TRUE(m_dm->cria(m_pasta.pasta())) << qPrintable(m_dm->erroCriacao());
    }

    // Backs up raiz into the destination folder; the archive's path.
    QString copia(const QString& raiz = kRaiz)
    {
        // The folder question is answered with m_destino. A failed Executa is only recorded with
        // EXPECT, and the archive path is still returned.
        vex::TBackup_VEXCOM b(*m_dm, m_ui);
        b.Empresas = QStringList { raiz };
        m_ui.respondePasta(m_destino.path());
        EXPECT_TRUE(b.Executa()) << qPrintable(m_ui.mensagens().join('\n'));
        return b.Arquivo();
    }

    // Restores every company of arquivo, answering the replace question with resposta.
    bool restaura(const QString& arquivo, vex::Botao resposta = vex::BotaoSim)
    {
        vex::TRestore_VEXCOM r(*m_dm, m_ui);
        // A failed Prepara returns before any reply is queued; otherwise every prepared company is
        // selected and resposta answers the replace question.
        if (!r.Prepara(arquivo))
            return false;
        r.Empresas = r.EmpresasPreparadas();
        m_ui.respondeBotao(resposta);
        return r.Executa();
    }

    // Rows of raiz in every questionnaire table, as text, for comparisons.
    QStringList linhasDe(const QString& raiz)
    {
        // Each row becomes "TABLE:field|field|…", tables in a fixed order and rows by rowid, so
        // two calls compare as plain lists.
        QStringList r;
        for (const char* t :
            { "INFCADC", "INFEMPC", "INFREGC", "INFUL", "INFJUST", "INFJUSTUL", "T_CADUL" }) {
            QSqlQuery q(m_db);
            q.prepare(
                QStringLiteral("select * from %1 where empresa = :e order by rowid").arg(QLatin1String(t)));
            q.bindValue(":e", raiz);
            EXPECT_TRUE(q.exec());
            while (q.next()) {
                QStringList campos;
                for (int i = 0; i < q.record().count(); ++i)
                    campos << q.value(i).toString();
                r << QLatin1String(t) + QLatin1Char(':') + campos.join('|');
            }
        }
        return r;
    }

    void apagaEmpresa(const QString& raiz)
    {
        for (const char* t : { "INFCADC", "INFEMPC", "INFREGC", "INFUL", "INFJUST", "INFJUSTUL", "T_CADUL" })
            sql(QStringLiteral("delete from %1 where empresa = :e").arg(QLatin1String(t)), { { "e", raiz } });
    }

    QStringList restosNoBanco() const
    {
        // Staging files and work folders left in the store folder, hidden ones included; tests
        // expect an empty list after every backup or restore.
        return QDir(m_pasta.pastaBanco())
            .entryList(
                { "BkpRst*", "Restauracao-*", "CopiaSeguranca-*" }, QDir::Files | QDir::Dirs | QDir::Hidden);
    }

    QTemporaryDir m_destino;
};

} // namespace vextest
