#pragma once
// Small file helpers of the installation tests.
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vextest
{

inline void escreveArquivo(const QString& pasta, const QString& nome, const QByteArray& bytes)
{
    QDir().mkpath(pasta);
    QFile f(QDir(pasta).filePath(nome));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

inline QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// SHA-256 of a file, to show it did not change.
inline QByteArray resumo(const QString& arquivo)
{
    return QCryptographicHash::hash(conteudo(arquivo), QCryptographicHash::Sha256).toHex();
}

// Value of the first column of the first row, or an invalid QVariant.
inline QVariant consulta(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return {};
    return q.value(0);
}

inline int contaLinhas(QSqlDatabase& db, const QString& tabela)
{
    const QVariant v = consulta(db, QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
    return v.isValid() ? v.toInt() : -1;
}

// A small set of sample reference data and phrase lists in pasta/reference and pasta/frases.
inline void escreveDadosExemplo(const QString& pasta)
{
    const QString ref = QDir(pasta).filePath(QStringLiteral("reference"));
    escreveArquivo(ref, QStringLiteral("MUNICIPIOS.csv"),
        "UF,CODMUNIC,DSCMUNIC\r\n35,50308,São Paulo\r\n53,00108,Brasília\r\n52,08707,Goiânia\r\n");
    escreveArquivo(
        ref, QStringLiteral("cnae.csv"), "CNAE,DVCNAE,DSCCNAE\n1011,2,\"Abate de reses, exceto suínos\"\n");
    escreveArquivo(ref, QStringLiteral("INFPRECOMEDIO.csv"), "CODPROD,VALPRECOMEDIO\n101110010,12.5\n");
    escreveArquivo(ref, QStringLiteral("T_DEF_INF.csv"),
        "POSICAO,CAMPO,TIPO,TAMANHO,IND_SONUMEROS,IND_VALIDACAO\n1,TIPOREG,F,,,\n2,EMPRESA,S,8,1,\n");
    escreveArquivo(ref, QStringLiteral("LEIAME.txt"), "not a table\n");
    const QString frases = QDir(pasta).filePath(QStringLiteral("frases"));
    escreveArquivo(frases, QStringLiteral("srcjcomum.dat"), "n\xe3o sei\r\nteste\r\n");
    escreveArquivo(frases, QStringLiteral("srcjust.dat"), "sem justificativa\r\n");
}

} // namespace vextest
