#pragma once
// The company survey's backup set: TBackup_VEXCOM and TRestore_VEXCOM bind
// the backup framework to the questionnaire tables (docs/formats/backup.md),
// and TRestore_VEXCOM also imports the previous year's register data
// (ImportaAnoAnterior). Both commands of vexcom use the company-only mode;
// the mixed mode, which adds the product tables when they are installed, is
// part of the set's definition only.
#include "core/common/backup/TBackup.h"
#include "core/common/backup/TRestore.h"

namespace vex
{

class TdmForm;

// Mode of the set: company-only ("Inf") or mixed (any other text).
inline const QString ModoSomenteEmpresa = QStringLiteral("Inf");

// The set of a backup or restore of the survey year: "BkpVEXInfC" + yy +
// ".dat", the seven questionnaire tables in the system's order (and in mixed
// mode the six product tables when the store has them).
ConjuntoCopia conjuntoVexCom(const QSqlDatabase& db, const QString& modo = ModoSomenteEmpresa);

// The set the previous-year import reads: "BkpVEXInfC" + the previous yy +
// ".dat" and its register, economic, justification and regional tables.
ConjuntoCopia conjuntoImportacaoVexCom();

// The survey year minus one, four digits.
QString anoAnteriorVexCom();

// Texts of the previous-year import.
namespace textosImportacao
{
inline const QString Aviso = QStringLiteral("Para importar  os dados cadastrais da sede da empresa e da "
                                            "unidade de coleta é necessário ter a cópia de "
                                            "segurança da %1 %2.\rO nome do arquivo que contém a cópia de "
                                            "segurança é \"%3\".\r\rSelecione o arquivo que "
                                            "possui a cópia de segurança da empresa desejada.");
inline const QString TituloArquivo = QStringLiteral("Escolha um arquivo");
inline const QString FalhaCadastro
    = QStringLiteral("Não foi possível abrir a tabela de informações cadastrais.");
inline const QString FalhaEconomico
    = QStringLiteral("Não foi possível abrir a tabela de informações econômicas.");
inline const QString FalhaRegional
    = QStringLiteral("Não foi possível abrir a tabela de informações reginonais.");
inline const QString Sucesso = QStringLiteral("Importação foi realizada com sucesso.");
inline const QString NaoConsta = QStringLiteral("Empresa não consta no arquivo selecionado.");
inline const QString AnoInvalido = QStringLiteral("Ano da pesquisa contida no arquivo inválido.");
inline const QString Nenhuma = QStringLiteral("Nenhuma importação foi realizada.");
inline const QString Confira = QStringLiteral("Você acaba de recuperar os dados cadastrais da pesquisa de "
                                              "%1.\rFavor conferir se os dados cadastrais da "
                                              "empresa e da unidade de coleta estão corretos, especialmente "
                                              "os campos nome do município e CEP.\rO bairro "
                                              "deverá ser preenchido.");
} // namespace textosImportacao

// Puts the addresses of raiz's register row and local units in the reference
// tables' spelling and codes, and marks the questionnaire for a new check
// (MARCAERRO "E"). Runs on db, which must be the default database (the
// look-ups use it). ErroBanco on a failing statement.
void NormalizaEnderecosEmpresa(const QSqlDatabase& db, const QString& raiz);

class TBackup_VEXCOM : public TBackup
{
public:
    TBackup_VEXCOM(TdmForm& dm, IInteracao& ui, const QString& modo = ModoSomenteEmpresa);
};

class TRestore_VEXCOM : public TRestore
{
public:
    enum class Uso { Restauracao, ImportacaoAnoAnterior };
    // uso picks the set: the survey year's backup, or last year's for the import.
    TRestore_VEXCOM(
        TdmForm& dm, IInteracao& ui, Uso uso = Uso::Restauracao, const QString& modo = ModoSomenteEmpresa);

    // The previous-year import of the chosen companies (REQUIRES: Prepara
    // succeeded): each company's register row with last year's head-office
    // and collection-unit data, fresh economic and regional rows, one
    // transaction per company; an existing questionnaire is replaced only
    // after the replace question. Says how it went; true when a company
    // was imported. Never throws.
    bool Importa() override;
    const QStringList& Importadas() const { return m_importadas; }

protected:
    void aposRestaurar(const QString& empresa) override;

private:
    void importaEmpresa(const QString& empresa);

    QStringList m_importadas;
};

} // namespace vex
