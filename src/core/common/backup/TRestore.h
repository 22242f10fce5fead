#pragma once
// A restore: the companies of a backup archive brought back into the live
// tables, company by company. Each program's set derives from it, giving the
// set and what is done to a company's rows after they came in (the address
// normalisation of the company survey).
//
// The archive comes from outside. Prepara takes from it only the set's
// entries, into a private work folder inside the db folder
// ("Restauracao-XXXXXX"), and accepts a staged table only when it passes
// verificaTabela and its statements equal those of the live table renamed
// (same columns in the same order, same indexes, no trigger or view): the
// rows are copied with "Select *", by position. The rows of accepted tables
// stay in temporary tables of the store's connection, under their staging
// names ("BkpRstInfCadC"), until Encerra, so the company dialog can list
// them (a connection attaches at most ten files; a set may have thirteen).
//
// Each company is restored in one transaction: all its tables come in, or
// nothing of it changes. A company comes in when it had no questionnaire or
// when the user answers Yes to the replace question; its rows then replace
// the live ones in every table of the set.
#include "core/common/backup/ConjuntoCopia.h"
#include "core/common/base/Interacao.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <memory>

namespace vex
{

class TRestore
{
public:
    // db: the store's connection (no transaction open); pastaBanco: its db
    // folder. ui outlives the object.
    TRestore(ConjuntoCopia conjunto, const QSqlDatabase& db, const QString& pastaBanco, IInteracao& ui);
    // Encerra.
    virtual ~TRestore();
    TRestore(const TRestore&) = delete;
    TRestore& operator=(const TRestore&) = delete;

    // Extracts and checks the set's tables of the archive caminho (a file is
    // used as it is; a folder gets the set's archive name). A missing file
    // shows the not-found message and sets NaoEncontrado; an unreadable
    // archive shows "Arquivo de backup não encontrado" and sets it too; a
    // staged table refused shows its step's "Não foi possível abrir a tabela
    // de ..." message. False in all those cases, with nothing staged.
    bool Prepara(const QString& caminho);
    bool NaoEncontrado() const { return m_naoEncontrado; }
    // The archive Prepara read.
    const QString& ArquivoCopia() const { return m_arquivoCopia; }

    // The chosen companies (CNPJ roots).
    QStringList Empresas;

    // Restores the chosen companies (REQUIRES: Prepara succeeded) and says
    // how it went. True when at least one company came in whole. Never throws.
    bool Executa();
    // The previous-year import of the set; the base imports nothing.
    virtual bool Importa() { return false; }

    // The companies restored by the last Executa.
    const QStringList& Restauradas() const { return m_restauradas; }
    bool Sucesso() const { return m_sucesso; }

    // The staged companies (EMPRESA of the cadastral staging table), in
    // stored order. ErroBanco when unreadable. REQUIRES: Prepara succeeded.
    QStringList EmpresasPreparadas() const;

    // Detaches the staged tables and removes them with the work folder.
    void Encerra();

    const ConjuntoCopia& conjunto() const { return m_conjunto; }

protected:
    // What the set does to a company's rows after every table came in, inside
    // the company's transaction (address normalisation). A VexErro undoes
    // the company.
    virtual void aposRestaurar(const QString& empresa) { (void)empresa; }

    // "99.999.999/9999-99" of the staged cadastral row.
    static QString cnpjFormatado(const QString& empresa, const QString& sede, const QString& dv);
    // The staging name of a step's table ("BkpRstInfCadC").
    static QString nomePreparado(const PassoCopia& p) { return PrefixoCopia + p.tabela; }
    // The first cadastral step (the table the companies are listed from).
    const PassoCopia* passoCadastral() const;

    QSqlDatabase m_db;
    QString m_pastaBanco;
    IInteracao& m_ui;
    ConjuntoCopia m_conjunto;
    QStringList m_restauradas;
    bool m_sucesso = false;

private:
    // Extracts the set's entries and checks each table; the first refused
    // step, or nullptr.
    const PassoCopia* preparaTabelas(const QString& arquivo);
    bool tabelaAceita(const PassoCopia& p, const QString& dat);
    bool restauraEmpresa(const QString& empresa, ProgressoEscopo& progresso, int& passo);

    ConjuntoCopia m_conjuntoOriginal;
    std::unique_ptr<QTemporaryDir> m_trabalho;
    QStringList m_temporarias; // the staging names held as temporary tables
    QString m_arquivoCopia;
    bool m_naoEncontrado = false;
    bool m_preparado = false;
};

} // namespace vex
