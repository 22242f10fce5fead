#pragma once
// What every dataset shares, whatever feeds its rows: a cache of rows read
// on open, a current row with navigation, fields by name, the browse/edit/
// insert states with post/cancel/delete, calculated fields and change
// notifications. Dataset (SQL) and TabelaMemoria (rows kept in memory)
// supply how rows are read and written.
#include "core/common/db/Campo.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace vex
{

enum class EstadoDataset { Inativo, Navegacao, Edicao, Insercao };

// Options of localiza().
enum OpcaoLocaliza : unsigned {
    LocalizaExato = 0,
    LocalizaSemCaixa = 1u << 0, // texts compared without regard to case
    LocalizaParcial = 1u << 1, // a text matches when it starts with the value
};

class DatasetBase : public QObject
{
    Q_OBJECT
public:
    // Computes a calculated field of a row; reads other fields of that row
    // through the dataset. A null QVariant clears the field. A row's
    // calculated fields are computed together, in the order they were added,
    // when one of them is first read after the row was fetched or written
    // (a row nobody reads is never computed), so the function must depend on
    // the row alone.
    using FuncaoCalculo = std::function<QVariant(const DatasetBase& ds)>;

    // nome becomes objectName(), the dataset's name in messages.
    explicit DatasetBase(const QString& nome, QObject* parent = nullptr);
    ~DatasetBase() override;

    EstadoDataset estado() const { return m_estado; }
    // Open (any state but Inativo).
    bool ativo() const { return m_estado != EstadoDataset::Inativo; }
    // Edit or insert state.
    bool emEdicao() const { return m_estado == EstadoDataset::Edicao || m_estado == EstadoDataset::Insercao; }

    // Opens: reads every row, positions on the first. No-op when open.
    // Emits antesAbrir (fields exist with their types), aposAbrir, aposRolar.
    void abre();
    // Closes, dropping a pending edit. No-op when closed. Fields keep their settings.
    void fecha();
    // Reads the rows again; stays on the same row when it still exists, else
    // at the same position. Posts a pending edit first (cancels an unmodified one).
    virtual void atualiza();

    // No rows (or closed).
    bool vazio() const;
    // Number of rows read (0 when closed); a row being inserted is not counted.
    int quantidade() const;

    // Navigation; each first posts a pending edit (or cancels an unmodified one).
    void primeiro();
    void proximo();
    void anterior();
    void ultimo();
    // eof: a proximo() found no further row (or the dataset is empty); bof likewise.
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    // 0-based index of the current row, -1 when there is none. While
    // inserting, the row the new one was started from.
    int posicao() const { return m_pos; }
    // Where the row being inserted will stand once posted; -1 when not inserting.
    int linhaEmInsercao() const { return m_estado == EstadoDataset::Insercao ? m_posInsercao : -1; }
    // Moves to row i; false (position unchanged) when out of range.
    bool movePara(int i);
    // Moves to the first row whose fields (names separated by ';') equal the
    // values; false and position unchanged when none does.
    bool localiza(const QString& campos, const QVariantList& valores, unsigned opcoes = LocalizaExato);
    // An identity of the current row that survives refreshes (null when none).
    QVariant marcador() const;
    // Goes back to the row of a marcador(); false when it is gone.
    bool vaiParaMarcador(const QVariant& m);

    // Field by name, without regard to case. Throws ErroInterno naming the
    // dataset and the field when there is none.
    Campo& campo(const QString& nome) const;
    // The same, nullptr when there is none.
    Campo* procuraCampo(const QString& nome) const;
    // The fields in result order, calculated ones last.
    QList<Campo*> campos() const;
    // Adds a calculated field (dataset closed, else ErroInterno).
    Campo& adicionaCalculado(const QString& nome, TipoCampo tipo, int largura, FuncaoCalculo funcao);

    // Value of a field on any row (grids); NULL when out of range.
    QVariant valorNaLinha(int linha, const Campo& c) const;

    // Whether edits can be posted somewhere.
    virtual bool editavel() const = 0;
    // Enters edit state on the current row; on an empty dataset inserts
    // instead. No-op in edit/insert state. ErroInterno when read-only or closed.
    void edita();
    // Starts a new row before the current one (insere) or after the last
    // (acrescenta); emits novoRegistro for defaults, then aposInserir.
    void insere();
    void acrescenta();
    // Writes the row being edited or inserted. Required fields must have a
    // value (VexErro). On failure the dataset stays in its edit state.
    void posta();
    // Drops the pending edit or insert.
    void cancela();
    // Deletes the current row (cancels a pending insert instead).
    void exclui();
    // A field was assigned since edita()/insere() (defaults of novoRegistro do not count).
    bool modificado() const { return m_modificado; }

signals:
    // The state changed (open, close, edit, insert, post, cancel).
    void estadoMudou(vex::EstadoDataset novo);
    // After a field's value changed in edit or insert state.
    void campoMudou(vex::Campo* campo);
    // The current row changed (open, navigation, insert, delete, refresh).
    void aposRolar();
    // A new row was started: set its default values here.
    void novoRegistro();
    // Fields exist with their types; rows are not read yet (set formats here).
    void antesAbrir();
    // Rows are read and the first one is current.
    void aposAbrir();
    // Before a row is written; a handler may throw to refuse it.
    void antesPostar();
    // The row was written and the dataset is browsing again.
    void aposPostar();
    // A new row was started and its defaults set (novoRegistro ran).
    void aposInserir();
    // The current row was deleted from the store and from the rows.
    void aposExcluir();

protected:
    // A column as the subclass describes it on open.
    struct Coluna {
        QString nome;
        TipoCampo tipo = TipoCampo::Texto;
        int largura = 0;
        bool somenteLeitura = false;
    };
    struct Linha {
        qint64 id = 0; // rowid (or a sequence number for memory rows)
        QVariantList valores; // data columns, then calculated fields
        bool calculada = false; // the calculated fields in valores are current
    };

    // Describes the columns of the rows about to be read (may start reading).
    virtual QList<Coluna> preparaAbertura() = 0;
    // Fills linhas() with every row, replacing what is there (only the data
    // columns; calculated ones are filled after). Called on open (linhas()
    // empty) and on refresh.
    virtual void carregaLinhas() = 0;
    // Called when the dataset closes (drop pending statements).
    virtual void aoFechar() { }
    // Writes the row; inserindo tells INSERT from UPDATE. alterados flags the
    // assigned columns. May update l (id, values read back). Throws on failure.
    virtual void gravaLinha(Linha& l, const std::vector<bool>& alterados, bool inserindo) = 0;
    // Deletes the row from its store. Throws on failure.
    virtual void apagaLinha(const Linha& l) = 0;

    std::vector<Linha>& linhas() { return m_linhas; }
    int colunasDados() const { return m_nDados; }
    // Data columns plus calculated fields: the size of a complete row.
    int colunasTotal() const { return m_nDados + int(m_calculos.size()); }
    // Makes the fields of these columns while closed, so settings can be
    // made before the first open (memory tables declare theirs in code).
    void declaraCampos(const QList<Coluna>& cols);
    // Marks the calculated fields of every row for recomputing (after a reload).
    void calculaTodas();
    // Rebuilds the row list keeping the current row (by id) where possible.
    void recarrega();
    // Throws ErroInterno "[Dataset <nome>] erro interno: <texto>".
    [[noreturn]] void erroInterno(const QString& texto) const;

private:
    friend class Campo;
    const QVariant& valorCorrente(int indice) const;
    void atribui(Campo& c, const QVariant& convertido);
    void ligaCampos(const QList<Coluna>& cols);
    void calculaLinha(QVariantList& valores) const;
    // Computes the calculated fields of a row unless they are current.
    void garanteCalculo(Linha& l) const;
    void verificaNavegacao();
    void exigeAtivo() const;
    void mudaEstado(EstadoDataset e);
    void moveInterno(int i);
    void iniciaInsercao(int pos);

    EstadoDataset m_estado = EstadoDataset::Inativo;
    std::vector<std::unique_ptr<Campo>> m_campos; // every field ever made, attached or not
    QList<Campo*> m_ativos; // attached fields in index order
    mutable QHash<QString, Campo*> m_porNome; // spellings seen -> field
    QHash<QString, Campo*> m_porNomeMaiusculo;
    std::vector<std::pair<Campo*, FuncaoCalculo>> m_calculos;
    // What the fields were last bound to: an open with the same columns keeps them.
    QList<Coluna> m_colunasLigadas;
    size_t m_calculosLigados = 0;
    bool m_ligados = false;
    int m_nDados = 0;
    mutable std::vector<Linha> m_linhas; // mutable: calculated fields are filled on first read
    int m_pos = -1;
    bool m_eof = true;
    bool m_bof = true;
    Linha m_buffer; // row being edited or inserted
    std::vector<bool> m_alterados;
    bool m_modificado = false;
    int m_posInsercao = -1;
    mutable const QVariantList* m_linhaCalculo = nullptr; // row whose calculated fields are being computed
};

} // namespace vex
