/*
 * Installs a fresh data folder into its own temporary directory on construction and opens named
 * connections on that store, closing each one on destruction. The constructor copies the chosen
 * options into vex::OpcoesInstalacao and runs vex::instala. A failure is reported through
 * ADD_FAILURE, so the test fails but keeps running with ok() false. The database paths are derived
 * from the temporary directory, and abre() records each connection name once so the destructor can
 * close it.
 */
#include "PastaInstalada.h"

#include "core/common/base/InteracaoGravada.h"
#include "core/common/db/Conexao.h"
#include "core/install/Instalacao.h"

#include <gtest/gtest.h>

namespace vextest
{

PastaInstalada::PastaInstalada()
    : PastaInstalada(Opcoes {})
{
}

PastaInstalada::PastaInstalada(const Opcoes& opcoes)
{
    // Without a temporary directory nothing is installed and m_ok stays false.
    if (!m_dir.isValid()) {
        ADD_FAILURE() << "QTemporaryDir: " << m_dir.errorString().toStdString();
        return;
    }
    vex::OpcoesInstalacao op;
    op.empresa = opcoes.empresa;
    op.produto = opcoes.produto;
    op.pastaReferencia = opcoes.pastaReferencia;
    op.pastaFrases = opcoes.pastaFrases;
    vex::InteracaoGravada ui;
    const vex::RelatorioInstalacao r = vex::instala(m_dir.path(), op, ui);
    m_ok = r.resultado == vex::ResultadoInstalacao::Instalada;
    if (!m_ok)
        ADD_FAILURE() << "instalação falhou: " << r.mensagem.toStdString();
}

PastaInstalada::~PastaInstalada()
{
    // Each name appears once, since abre() skips names it already holds.
    for (const QString& c : m_conexoes)
        vex::fechaConexao(c);
}

QString PastaInstalada::pastaBanco() const
{
    return vex::pastaBanco(pasta());
}

QString PastaInstalada::arquivoBanco() const
{
    return vex::arquivoBanco(pasta());
}

QSqlDatabase PastaInstalada::abre(const QString& nomeConexao)
{
    // Reopening under the same name does not add a second entry.
    if (!m_conexoes.contains(nomeConexao))
        m_conexoes << nomeConexao;
    return vex::abreConexao(arquivoBanco(), nomeConexao, true);
}

} // namespace vextest
