#pragma once
// The product program's backup: one company's rows of each questionnaire
// table as a text table (TabelaTexto.h), packed with the company index and a
// header into an archive (docs/formats/text-backup.md). TTextBackup writes
// it, lists its companies, checks its year and restores chosen companies in
// one transaction. Every failure is shown in an "ERRO" box and ends the
// operation; questions and progress go through IInteracao.
//
// Nothing of an archive is written into the data folder: the expected
// entries are read into memory, anything else in the archive is ignored.
// A backup is built in a private work folder, checked, copied beside its
// final name and renamed over it only when complete.
#include "core/common/backup/TImport.h"
#include "core/common/backup/TabelaTexto.h"
#include "core/common/base/Interacao.h"

#include <QSqlDatabase>
#include <QStringList>
#include <functional>

namespace vex::prd
{

namespace textosCopiaTexto
{
inline const QString ParametroInvalido = QStringLiteral("[TBackup] parametro inválido");
inline const QString Inconsistencia = QStringLiteral("incosistencia interna");
inline const QString ParametrosInvalidos = QStringLiteral("[DoBackUp] paramentros inválidos");
inline const QString InconsistenciaDados = QStringLiteral("inconsistencia de dados");
inline const QString Concluida = QStringLiteral("Cópia de segurança concluída com sucesso.");
inline const QString AnoInvalido = QStringLiteral(
    "Ano do arquivo de backup inválido:\r\nverifique se o arquivo é válido ou se é uma versão mais antiga.");
inline const QString TituloPasta
    = QStringLiteral("Selecione a pasta onde a cópia de segurança foi gravada e clique em Ok");
inline const QString CriandoBackup = QStringLiteral("Criando o backup ...");
inline const QString RestaurandoBackup = QStringLiteral("Restaurando o backup ...");
inline const QString TituloArquivo = QStringLiteral("Escolha um arquivo");
inline const QString EmpresaDeOutroArquivo
    = QStringLiteral("Arquivo %1 da cópia de segurança traz linhas de outra empresa na linha %2.");
} // namespace textosCopiaTexto

// Which questionnaires a table list holds.
enum class ModoCopiaTexto { Ambas = 0, Empresa = 1, Produto = 2 };

class TTextBackup
{
public:
    // anoPesquisa: the survey year (ErroInterno "[TBackup] parametro
    // inválido" when not a whole number); db: the store (no transaction
    // open), also the default database (the address look-ups use it);
    // pastaBanco: its folder (the work folder goes there); the installation
    // flags choose the tables. ui outlives the object.
    TTextBackup(const QString& anoPesquisa, const QSqlDatabase& db, const QString& pastaBanco, IInteracao& ui,
        bool empresaInstalada, bool produtoInstalado);

    // The tables of a mode in backup order, spelled as the system spells them
    // ("T_CadUL", "InfCadUL", "INFJUSTULS", ...): the register when either
    // survey is installed, then the installed questionnaires of the mode.
    QStringList Tabelas(ModoCopiaTexto modo) const;
    // The table naming the companies, by the program's identity: "#PR"
    // INFCADEMP, "#PC" InfCadC; ErroInterno "incosistencia interna" else.
    static QString TabelaPrincipal();
    // "BkpVexPrd" + yy + "_" + raiz + ".dat".
    static QString NomeArquivo(const QString& anoPesquisa, const QString& raiz);

    // Writes the backup of raizes (mode 0) to arquivo. False when it stopped
    // (message shown; a No to the overwrite question stops silently).
    bool Backup(const QString& arquivo, const QStringList& raizes);

    // The archive's header lines (name lower case); false, with the message
    // shown, when the file is missing or has no readable header.
    bool LeCabecalho(const QString& arquivo, QMap<QString, QString>& cabecalho);
    // True when the header's "ano" is the survey year; else the year message.
    bool VerificaAno(const QString& arquivo);
    // The company index; empty with the message shown when unreadable. An
    // older index ("indices.txt") sets FormatoAntigo.
    QList<EmpresaCopiaTexto> Empresas(const QString& arquivo);
    bool FormatoAntigo() const { return m_formatoAntigo; }

    // Restores raizes from arquivo in one transaction: for each company that
    // is new or whose replace question is answered Yes, its rows in every
    // questionnaire table of the mode are replaced by the archive's, its
    // register rows (T_CadUL) only when the archive has them; then the
    // company is normalised (mode's kind). Says how it went. True when a
    // company was restored.
    bool Restaura(const QString& arquivo, const QStringList& raizes, ModoCopiaTexto modo);
    const QStringList& Restauradas() const { return m_restauradas; }

    // The address normalisation of raizes, kind 2 (product: MARCAERRO "E",
    // unit states upper case, municipalities as MUNICIPIOS spells them) or 1
    // (company: MARCAERRO "E"). Runs inside the caller's transaction when one
    // is open. ErroBanco on a failing statement.
    void Normaliza(const QStringList& raizes, int tipo);

    // Called after each table a restore wrote, inside its transaction (tests
    // interrupt there).
    std::function<void(const QString& tabela)> aoGravarTabela;

private:
    bool backup(const QString& arquivo, const QStringList& raizes);
    bool restaura(const QString& arquivo, const QStringList& raizes, ModoCopiaTexto modo);
    QList<ColunaTexto> colunas(const QString& tabela) const;

    QString m_ano;
    QSqlDatabase m_db;
    QString m_pastaBanco;
    IInteracao& m_ui;
    bool m_empresa;
    bool m_produto;
    bool m_formatoAntigo = false;
    QStringList m_restauradas;
};

} // namespace vex::prd
