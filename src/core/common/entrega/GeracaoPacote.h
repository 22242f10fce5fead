#pragma once
// Making the delivery package from the staging table files of one company:
// the destination folder and its questions, repair and count check of the
// staging tables, their JSON texts, packing, reading the package back and
// verifying it table by table and byte by byte.
//
// The package is written under a temporary name in the destination folder
// ("<name>.pck.gravando-XXXXXX"), forced to disk and renamed over the final
// name only after every check passed: an older package of the same name
// survives any failure or a kill, and the final name never holds an
// unverified file. The integrity test's copies go to a work folder in the db
// folder ("GravacaoPacote-XXXXXX"). Leftovers of an interrupted run (the
// temporary package, work folders, staging files) are removed by the next.
#include "core/common/base/Interacao.h"
#include "core/common/entrega/PacoteEntrega.h"
#include "core/common/entrega/UnidadeDestino.h"

#include <QByteArray>
#include <QSqlDatabase>

namespace vex
{

struct PedidoPacote {
    DefinicaoPacote definicao;
    QSqlDatabase db; // the store's connection; the staging tables are attached to it
    QString pastaBanco; // where the staging table files are
    QByteArray chave; // the trailer's key table (chavePacote of the deployment)
    QString ano; // survey year, four digits
    QString nomeBase; // nomePacote(...)
    QStringList header; // header lines; cleaned with limpaLinhaHeader
};

struct ResultadoPacote {
    bool gerado = false;
    QString caminho; // the package's final path
    qint64 tamanhoKb = 0; // integer part of bytes / 1024, plus 1
    bool removivel = false; // written to a removable device
};

// Texts of the steps, as the system shows them.
namespace textosPacote
{
inline const QString TituloDestino = QStringLiteral(
    "Selecione o destino da gravação do questionário para transmissão via Internet e clique no botão Ok");
inline const QString DestinoIndisponivel = QStringLiteral("Unidade ou diretório não disponível.");
inline const QString DiscoComArquivos = QStringLiteral(
    "O disco de envio contem arquivos gravados. Deseja gravar assim mesmo? \rObs.: \"Caso haja espaço "
    "suficiente nesta mídia, o questionário será gravado.\"");
inline const QString JaExiste
    = QStringLiteral("Já existe um arquivo gravado com o nome: %1\rDeseja sobrescrever?");
inline const QString Inconsistentes = QStringLiteral("Tabelas Inconsistentes!!");
inline const QString InconsistentesDepois = QStringLiteral("Tabelas Inconsistentes!!!");
inline const QString FalhaPack = QStringLiteral(
    "Não foi possível gerar o arquivo de transmissão. Verifique se tem autorização para utilizar a unidade "
    "escolhida, ou no caso de gravação em disquete, este pode estar danificado, protegido ou sem espaço!");
inline const QString FalhaExtracao = QStringLiteral("Erro na geração do pacote. Repita a operação!!");
inline const QString TotalInvalido
    = QStringLiteral("Erro na gravação do questionário para envio ao KORV!!\rTotal de arquivos inválido.");
inline const QString FalhaIntegridade
    = QStringLiteral("Teste de Integridade: Erro na gravação do questionário para envio ao KORV!!");
inline const QString TituloProgresso = QStringLiteral("Gravação do questionário para envio ao KORV");
} // namespace textosPacote

// Makes the package of pedido's staging tables (REQUIRES: they exist in
// pedido.pastaBanco) with the user's answers through ui: asks for the
// destination, asks about a removable disk holding files and about an
// existing package, then works through the steps with a progress window (the
// packer's progress inside the packing step). Every failure shows its text
// (one step, the table verification, fails silently) and returns
// gerado = false. The staging table files are removed on every exit.
// unidades tells what device a folder is on.
ResultadoPacote geraPacote(const PedidoPacote& pedido, IInteracao& ui, const ConsultaUnidade& unidades);

// The count check of the staging tables tabelas (attached from pasta to db):
// each table's rows with an EMPRESA, counted as 0 when the first one's
// ANOPESQ is empty or differs from ano; true when every count is non-zero
// and all are equal, or with porUnidade when the first count is 1 and the
// others are one and the same non-zero count. A missing or unreadable table
// fails it.
bool contagemConfere(const QSqlDatabase& db, const QString& pasta, const QStringList& tabelas,
    const QString& ano, bool porUnidade = false);

// Removes leftovers of an interrupted recording of the package caminho:
// the temporary files beside it whose names begin with its name and
// ".gravando-".
void apagaRestosPacote(const QString& caminho);

} // namespace vex
