#pragma once
// The product program's backups and previous-year import, as its commands
// run them (docs/formats/text-backup.md, docs/formats/backup.md):
//
// - GravaCopiaSeguranca: "Cópia de &Segurança" after the company dialog.
// - RestauraCopiaSeguranca: "&Restaurar Dados" for a chosen file; a text
//   backup, or an older table-file backup ("modulo=UE") through
//   TRestore_VEXPrd.
// - ImportaProdutosAnoAnterior: the products of last year's backup (either
//   kind) after a CNPJ was registered.
//
// The company dialogs are the caller's: EscolhaEmpresas gets the archive's
// companies and returns the chosen roots (empty: cancelled). Everything else
// (folder and file choices, questions, messages, progress) goes through
// IInteracao, so the GUI and vexctl call the same routines.
#include "core/common/backup/TBackup.h"
#include "core/common/backup/TImport.h"
#include "core/common/backup/TRestore.h"

#include <QSet>
#include <functional>

namespace vex::prd
{

class TdmForm;

// varias: the table-file kind's dialog (several companies may be chosen);
// false: the text kind's, one company.
using EscolhaEmpresas = std::function<QStringList(const QList<EmpresaCopiaTexto>& empresas, bool varias)>;

namespace textosCopiaPrd
{
inline const QString DescCadastro = QStringLiteral("informações cadastrais");
inline const QString FalhaCadastro
    = QStringLiteral("Não foi possível abrir a tabela de informações cadastrais.");
inline const QString FalhaUnidades
    = QStringLiteral("Não foi possível abrir a tabela de informações das ULs.");
inline const QString FalhaLinhasAnteriores = QStringLiteral("Erro ao abrir a BkpRstINFPRODUL.");
inline const QString FalhaProdutos = QStringLiteral("Não foi possível abrir a tabela de produtos das ULs.");
inline const QString Sucesso = QStringLiteral("Importação foi realizada com sucesso.");
inline const QString NaoConsta = QStringLiteral("Empresa não consta no arquivo selecionado.");
inline const QString AnoInvalido = QStringLiteral("Ano da pesquisa contida no arquivo inválido.");
inline const QString Nenhuma = QStringLiteral(
    "Nenhuma importação foi realizada.\rUnidade(s) Local(is) com produto(s) não declarado(s) de acordo com a "
    "QUORAL.");
inline const QString NenhumaEmpresa
    = QStringLiteral("Nenhuma importação foi realizada.\rEmpresa não consta no arquivo selecionado.");
inline const QString ParcialUma = QStringLiteral("Importação parcialmente realizada.\r\rA Unidade Local [%1] "
                                                 "têm produto(s) não declarado(s) de acordo com "
                                                 "a QUORAL.");
inline const QString ParcialVarias = QStringLiteral(
    "Importação parcialmente realizada.\r\rAs Unidades Localis [%1] \r\rtêm produto(s) não declarado(s) de "
    "acordo com a QUORAL.");
inline const QString Aviso = QStringLiteral(
    "Para importar os produtos declarados no ano anterior é necessário ter a cópia de segurança da %1 "
    "%2.\rO nome do arquivo que contém a cópia de segurança é \"%3\".\r\rATENÇÃO: A importação somente "
    "ocorrerá para as Unidades Locais que declararam todos os produtos de acordo com a QUORAL.");
inline const QString NomePesquisa = QStringLiteral("VEX Produto");
inline const QString ImportandoAnterior = QStringLiteral("Importando os dados do ano anterior ...");
} // namespace textosCopiaPrd

// The table-file set of the survey year ("BkpVEXPrd23.dat"): the product
// tables and the register, and the company tables when that survey is
// installed (comEmpresa). The archive carries "header.txt" with "ano=" and
// "modulo=UE".
ConjuntoCopia conjuntoVexPrd(bool comEmpresa);
// The set last year's product import reads: "BkpVEXPrd" + previous yy +
// ".dat", its register, unit and product-line tables.
ConjuntoCopia conjuntoImportacaoVexPrd();
// The survey year minus one, four digits.
QString anoAnteriorVexPrd();

class TBackup_VEXPrd : public TBackup
{
public:
    TBackup_VEXPrd(TdmForm& dm, IInteracao& ui);
};

class TRestore_VEXPrd : public TRestore
{
public:
    enum class Uso { Restauracao, ImportacaoAnoAnterior };
    // comEmpresa: restore the company tables too (the store has them and
    // the archive carries them).
    TRestore_VEXPrd(TdmForm& dm, IInteracao& ui, Uso uso = Uso::Restauracao, bool comEmpresa = false);

    // Last year's product lines of the chosen companies (REQUIRES: Prepara
    // succeeded), one transaction per company; says how it went. True when
    // a company was imported. Never throws.
    bool Importa() override;

protected:
    void aposRestaurar(const QString& empresa) override;

private:
    TdmForm& m_dm;
};

// The previous-year lines of one company, unit by unit, into INFPRODUL
// (inside the caller's transaction): a unit with a line coded "9" gets
// nothing and is listed; a code DEPARA converts is stored converted, one
// QUORAL knows as it was; a (year, company, unit, code) already stored or
// inserted is not inserted again. Quantities, informed units and values are
// never carried.
class ImportacaoProdutosAnteriores
{
public:
    struct Linha {
        QString codigo, descricao, unidade, ncm;
    };
    ImportacaoProdutosAnteriores(const QSqlDatabase& db, const QString& anoPesquisa);
    // True when the unit exists this year in the register and the
    // questionnaire.
    bool unidadeExiste(const QString& empresa, const QString& sufixo, const QString& dv);
    // Imports one unit's lines; false when refused (listed in Recusadas).
    bool importaUnidade(
        const QString& empresa, const QString& sufixo, const QString& dv, const QList<Linha>& linhas);
    const QStringList& Recusadas() const { return m_recusadas; }
    int unidadesImportadas() const { return m_importadas; }
    // The outcome text: success, partial (one or several units) or none.
    QString desfecho() const;

private:
    QSqlDatabase m_db;
    QString m_ano;
    QStringList m_recusadas;
    QSet<QString> m_inseridas;
    int m_importadas = 0;
};

// "Cópia de &Segurança" of raiz: asks the folder, writes the text backup
// ("Criando o backup ..."). The archive's path, empty when it stopped.
QString GravaCopiaSeguranca(TdmForm& dm, const QString& raiz);

// "&Restaurar Dados" of the file arquivo. True when a company came back.
bool RestauraCopiaSeguranca(TdmForm& dm, const QString& arquivo, const EscolhaEmpresas& escolhe);

// Last year's products for raiz, right after its registration: the notice,
// the file choice ("Escolha um arquivo"), then either kind of backup. True
// when lines were imported.
bool ImportaProdutosAnoAnterior(TdmForm& dm, const QString& raiz);

// Whether "Cópia de &Segurança", recording, transmission and "&Abrir
// Questionário" are enabled after a restore: it succeeded or INFCADEMP has
// a company.
bool ComandosHabilitadosAposRestauracao(TdmForm& dm, bool sucesso);

} // namespace vex::prd
