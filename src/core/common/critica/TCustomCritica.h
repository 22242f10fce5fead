#pragma once
// Base of every check class: the catalogue of possible errors (which is also
// the list of active rules) and the two reference look-ups rules use, the
// CEP range table and the CNAE table, on the program's store (mode 0) or on
// a server database reached through a named connection (mode 1).
#include "core/common/base/Interacao.h"
#include "core/common/critica/RErro.h"

#include <QSqlQuery>
#include <memory>

namespace vex
{

class TCustomCritica
{
public:
    // Name of the server connection of mode 1 unless told otherwise; its
    // tables are qualified with the same name ("ZOLTA.v_cep").
    static inline const QString kAliasServidor = QStringLiteral("ZOLTA");

    // modo 0: the registered default database; 1: the server connection;
    // anything else: no look-up can be made. Boxes go through ui. The
    // catalogue starts empty: a concrete class loads it in its constructor.
    TCustomCritica(quint8 modo, IInteracao& ui);
    virtual ~TCustomCritica();
    TCustomCritica(const TCustomCritica&) = delete;
    TCustomCritica& operator=(const TCustomCritica&) = delete;

    quint8 Modo() const { return m_modo; }
    // The server connection of mode 1 (kAliasServidor by default).
    void defineConexaoServidor(const QString& nome) { m_conexaoServidor = nome; }
    // Name of the CNAE view in mode 1.
    QString VisaoCnae = QStringLiteral("kel.v_infcnae2");

    // True when the catalogue holds the code; every rule is guarded by it.
    virtual bool ExisteErro(int codigo) const;
    // "0" when no CEP range holds cep, "1" when the range with the lowest
    // start belongs to municipio (state code + municipality code), "2" when
    // it belongs to another one. When the table cannot be read: error box
    // "Erro na Abertura da tabela de CEP" and ErroBanco, which ends the run.
    virtual QString ConsultaCep(const QString& cep, const QString& municipio);
    // CNAE code followed by its check digit, empty when the code does not
    // exist. Unreadable table: "Erro na Abertura da tabela CNAE" and ErroBanco.
    virtual QString ConsultaCnae(const QString& cnae);
    // Texts of a code; empty when it is not in the catalogue.
    virtual QString TituloErro(int codigo) const;
    virtual QString AjudaErro(int codigo) const;

    // Removes any entry with the code, then appends the new one at the end.
    void AdicionaErro(int codigo, const QString& titulo, const QString& ajuda, int porUL);
    // Deletes the entry (later entries shift down); nothing when absent.
    void RemoveErro(int codigo);
    // Position of the code in the catalogue, -1 when absent.
    int IndiceErro(int codigo) const;
    int QtdErros() const { return int(m_erros.size()); }
    // Entries with PorUL != 0.
    int QtdErrosUL() const;
    const TArrRecErro& Erros() const { return m_erros; }

    // A new query on the connection of the mode, or nullptr for another mode.
    // REQUIRES for mode 0: a registered default database.
    std::unique_ptr<QSqlQuery> NovaConsulta() const;

protected:
    // Fill and complete the catalogue (called by the concrete constructor).
    virtual void CarregaErros() = 0;
    virtual void CarregaErrosComp() = 0;
    IInteracao& ui() const { return m_ui; }
    // Table name as mode 1 qualifies it.
    QString tabelaServidor(const QString& tabela) const
    {
        return m_conexaoServidor + QLatin1Char('.') + tabela;
    }

private:
    // Runs a look-up; on failure shows erro and throws ErroBanco with the cause.
    std::unique_ptr<QSqlQuery> abreConsulta(
        const QString& sql, const QVariantList& valores, const QString& erro);

    quint8 m_modo;
    IInteracao& m_ui;
    QString m_conexaoServidor = kAliasServidor;
    TArrRecErro m_erros;
};

} // namespace vex
