#pragma once
// Recording one company's questionnaire for delivery: what the recording
// window ("Transmissão do questionário via Internet") and `vexctl record` do,
// without a window. The company list, the choice of a company ("Próxima")
// with its receipt defaults, and "Gravar": the receipt fields and their
// codes, the required fields, the consistency check, the error mark, the
// survey year, the rectification question, the staging tables and the
// package (GeracaoPacote). Every message goes through IInteracao.
//
// The survey's own part (its tables, header, check and the clean-up before
// recording) comes from a PesquisaEntrega; this class is the same for both
// programs.
#include "core/common/base/IPrincipal.h"
#include "core/common/base/Interacao.h"
#include "core/common/entrega/GeracaoPacote.h"

#include <QMap>
#include <QSqlDatabase>
#include <utility>

namespace vex
{

// One row of the company list.
struct EmpresaEntrega {
    QString empresa, sede, dvcnpj, razao, marcaErro;
};

// The delivery receipt's fields, as typed (UF as the abbreviation).
struct ReciboEntrega {
    QString nresp, dddresp, telresp, ramalresp, emailresp;
    QString bairroEmp, ufEmp, munEmp;
    QString bairroUc, ufUc, munUc;

    bool operator==(const ReciboEntrega&) const = default;
};

// The required receipt fields, in the order they are checked.
enum class CampoRecibo { Nenhum, NResp, DddResp, TelResp, BairroEmp, BairroUc, UfEmp, MunEmp, UfUc, MunUc };

// The first required field of recibo that is empty after trimming blanks
// (CampoRecibo::Nenhum when all are filled), and the text naming it.
// Without comEnderecos only the informant's name and telephone and the
// collection unit's state and municipality are required (a receipt without
// neighbourhoods and company address).
CampoRecibo campoReciboVazio(const ReciboEntrega& recibo, bool comEnderecos = true);
QString textoCampoRecibo(CampoRecibo campo);

struct ResultadoGravacao {
    bool gravado = false;
    CampoRecibo campoVazio = CampoRecibo::Nenhum; // the field to focus after the required-field message
    ResultadoPacote pacote;
    bool imprimirRecibo
        = false; // the user asked for the receipt print (PesquisaEntrega::perguntaImprimirRecibo)
    // "Atenção!! Pacote gerado: <path> (<n> KB)"
    QString textoPacote() const;
};

// The survey's part of the recording.
class PesquisaEntrega
{
public:
    virtual ~PesquisaEntrega() = default;
    virtual const DefinicaoPacote& definicao() const = 0;
    // The store's connection and its db folder (the staging files live there).
    virtual QSqlDatabase banco() const = 0;
    virtual QString pastaBanco() const = 0;
    // The deployment folder (vex.ini: the trailer's key).
    virtual QString pastaPrograma() const = 0;
    virtual IPrincipal& principal() = 0;
    // "Próxima" after the rows were read: the survey's clean-up of the chosen
    // company. False when a step failed (its text was shown through ui).
    virtual bool preparaEmpresa(const QString& raiz, IInteracao& ui) = 0;
    // The consistency check of raiz; true when it left errors or could not
    // complete. The questionnaire is closed again afterwards without
    // touching its error mark.
    virtual bool temPendencias(const QString& raiz, IInteracao& ui) = 0;
    // The package's header lines for raiz with the receipt of this
    // recording (values may still hold control characters; the recording
    // cleans them). ErroBanco when unreadable.
    virtual QStringList linhasHeader(const QString& raiz, const ReciboEntrega& recibo) = 0;

    // Where the receipt lives. True: every field in the register row
    // (tabelaCadastro), the addresses defaulted from the register's own.
    // False: the register holds only the informant (NRESP ... EMAILRESP);
    // the collection unit's state and municipality start from
    // unidadeColetaPadrao for each recording and are never stored, and the
    // neighbourhoods and company address are not asked.
    virtual bool enderecosNoCadastro() const { return true; }
    // The collection unit's state abbreviation and municipality name a
    // recording of raiz starts with (enderecosNoCadastro false). ErroBanco
    // when unreadable.
    virtual std::pair<QString, QString> unidadeColetaPadrao(const QString& raiz) { return {}; }
    // The question asked after a successful recording, whose Yes asks for
    // the receipt print; empty for none. removivel: the package went to a
    // removable drive.
    virtual QString perguntaImprimirRecibo(bool removivel) const;
};

// The system's texts of the recording.
namespace textosGravacao
{
inline const QString Titulo = QStringLiteral("Transmissão do questionário via Internet");
inline const QString Prompt = QStringLiteral("Escolha o CNPJ que será transmitido via Internet");
inline const QString NenhumCnpj = QStringLiteral("Não existe nenhum CNPJ para ser transmitido!");
inline const QString ErroBanco = QStringLiteral("Erro de Banco de Dados. Reinstale o sistema.");
inline const QString ErroAbertura = QStringLiteral("Erro de abertura das tabelas(FrmGrava.SelCnpj)!");
inline const QString NenhumSelecionado = QStringLiteral("Nenhum CNPJ Selecionado!");
inline const QString Pendencias = QStringLiteral(
    "Existem pendências para o Cnpj selecionado: %1.\rNão foi possível efetuar a gravação!!");
inline const QString Obrigatorios = QStringLiteral("Os campos do recibo são de preenchimento obrigatório!\r");
inline const QString MarcaErro
    = QStringLiteral("Há pendências para o Cnpj selecionado: %1.\rNão será possível efetuar a Gravação.");
inline const QString AnoInvalido
    = QStringLiteral("Não será possível gravar questionário do CNPJ: %1.\rAno da Pesquisa inválido. Ano=%2");
inline const QString FalhaGravacao
    = QStringLiteral("Não foi possível efetuar a gravação do questionário do CNPJ %1");
inline const QString Retificacao = QStringLiteral("Questionário já gravado. É uma retificação? ");
inline const QString TabelaNaoEncontrada = QStringLiteral("ERRO! Tabela do Sistema não encontrada: %1");
inline const QString FalhaCriacaoTabela = QStringLiteral("ERRO na criação da Tabela: %1");
inline const QString Sucesso = QStringLiteral("Questionário %1, gravado com sucesso!");
inline const QString ImprimirRecibo = QStringLiteral(
    "Deseja imprimir o recibo de devolução de disquete ?\r\rOBS.: Caso deseje imprimir o recibo em outra "
    "ocasião, use o Menu \"Arquivo/Imprimir\"");
inline const QString ImprimirReciboEnvio = QStringLiteral(
    "Deseja imprimir o recibo de envio de questionário ?\r\rOBS.: Caso deseje imprimir o recibo em outra "
    "ocasião, use o Menu \"Arquivo/Imprimir\"");
} // namespace textosGravacao

class GravacaoQuestionario
{
public:
    // pesquisa and ui must outlive this object. unidades: what device a
    // destination folder is on (unidadeDoSistema by default).
    GravacaoQuestionario(PesquisaEntrega& pesquisa, IInteracao& ui, ConsultaUnidade unidades = {});

    // The registered companies in order of EMPRESA. ErroBanco when unreadable.
    QList<EmpresaEntrega> empresas() const;

    // The window opens: staging files of an earlier run are removed.
    void inicia();

    // "Próxima": reads raiz's register row, runs the survey's clean-up,
    // defaults the receipt (an empty neighbourhood, state or municipality
    // takes the register's address) and saves the defaults. False when a
    // step failed (shown).
    bool seleciona(const QString& raiz);
    // The company chosen with seleciona; empty before.
    const QString& selecionada() const { return m_raiz; }
    // Its 14-digit CNPJ (EMPRESA + SEDE + DVCNPJ).
    const QString& cnpjSelecionado() const { return m_cnpj; }
    // Its receipt as stored after the defaults.
    const ReciboEntrega& recibo() const { return m_recibo; }
    // Whether the receipt has the neighbourhoods and the company's address
    // (PesquisaEntrega::enderecosNoCadastro); without them only the
    // informant and the collection unit's state and municipality are asked.
    bool reciboComEnderecos() const { return m_pesquisa.enderecosNoCadastro(); }

    // Names of the municipalities of the state abbreviation uf, in name
    // order (empty for an unknown state). ErroBanco when unreadable.
    QStringList municipios(const QString& uf) const;

    // "Gravar" with the receipt as typed: every step and message of the
    // system; the result says whether the package was made and where.
    ResultadoGravacao grava(const ReciboEntrega& recibo);

    // The window closes: the staging files of the package and of the backup
    // go, and the open company is cleared.
    void encerra();

private:
    ReciboEntrega leRecibo(const QString& raiz) const;
    void gravaRecibo(const ReciboEntrega& recibo);
    void gravaInformante(const ReciboEntrega& recibo);
    bool registra(const QString& raiz, const QMap<QString, QString>& linha, ResultadoGravacao& r);
    bool preparaTabelas(const QString& raiz);
    void defineInteiro(const QString& campo, int valor);

    PesquisaEntrega& m_pesquisa;
    IInteracao& m_ui;
    ConsultaUnidade m_unidades;
    QString m_raiz;
    QString m_cnpj;
    ReciboEntrega m_recibo;
};

} // namespace vex
