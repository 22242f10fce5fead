#pragma once
// For fuzz targets that run over a store: the application object and a data
// folder installed once per process, whose freshly installed store is written
// back before each input, and a one-value query that aborts on failure.
#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/Conexao.h"
#include "core/install/Instalacao.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdlib>

namespace fuzzvex
{

class BancoInstalado
{
public:
    BancoInstalado(bool empresa, bool produto)
    {
        vex::InteracaoGravada ui;
        vex::OpcoesInstalacao opcoes;
        opcoes.empresa = empresa;
        opcoes.produto = produto;
        if (vex::instala(m_pasta.path(), opcoes, ui).resultado != vex::ResultadoInstalacao::Instalada)
            abort();
        QFile f(vex::arquivoBanco(m_pasta.path()));
        if (!f.open(QIODevice::ReadOnly))
            abort();
        m_modelo = f.readAll();
    }

    QString pasta() const { return m_pasta.path(); }

    // Writes `bytes` to the file `nome` of the data folder and puts the freshly
    // installed store back; returns the file's path.
    QString preparaEntrada(const QString& nome, const QByteArray& bytes) const
    {
        const QString arquivo = m_pasta.path() + QLatin1Char('/') + nome;
        QFile f(arquivo);
        QFile banco(vex::arquivoBanco(m_pasta.path()));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()
            || !banco.open(QIODevice::WriteOnly) || banco.write(m_modelo) != m_modelo.size())
            abort();
        return arquivo;
    }

private:
    QTemporaryDir m_pasta;
    QByteArray m_modelo;
};

// The process's store, installed on first use with the surveys asked for;
// `nome` is the target's program name.
inline BancoInstalado& bancoInstalado(const char* nome, bool empresa, bool produto)
{
    static int argc = 1;
    static QByteArray programa(nome);
    static char* argv[] = { programa.data(), nullptr };
    static QCoreApplication app(argc, argv);
    static BancoInstalado banco(empresa, produto);
    return banco;
}

inline QString valor(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        abort();
    return q.value(0).toString();
}

} // namespace fuzzvex
