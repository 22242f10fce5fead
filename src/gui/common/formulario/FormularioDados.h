#pragma once
// The form builder of the chapter screens. A screen describes its controls as
// a const table of DefControle; FormularioDados makes each editor (one
// factory for every kind), names it prefix + field ("dbc0B1V0014": the error
// list finds fields by that name), binds it to a dataset field and installs
// its entry rules. It lays tables out as item lists or grids and tells the
// screen's handler what the user changed and left.
//
// Binding: a control shows its field's edit text while it has the focus and
// the display text otherwise; every user change is written to the field at
// once (the dataset is put into edit state when it is browsing), so totals
// can follow each keystroke. Changes of a field made by code (campoMudou)
// and row moves show up in the controls. Saving stays with the screen
// (GravaEContinua) and the navigator.
//
// Typical use inside a screen's constructor:
//   static constexpr DefControle defs[] = {
//       { .campo = "V0014", .rotulo = "Venda de ...", .largura = 12, .regras = regra::Digitos, .item = "014"
//       },
//   };
//   FormularioDados f(this, "dbc0B1", dm.qryEmp, ui);
//   layout->addWidget(f.ListaItens(defs));
//   connect(&f, &FormularioDados::mudou, this, [](const QString& campo) { ... });
#include "core/common/formulario/DefControle.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <span>

class QGridLayout;
class QHBoxLayout;
class QLabel;

namespace vex
{

class Campo;
class DatasetBase;
class IInteracao;

class FormularioDados : public QObject
{
    Q_OBJECT
public:
    // tela owns every control made here; prefixo is "dbc"/"db" + the screen
    // id ("dbc0B1"); ds is the dataset controls bind to unless Cria is told
    // another; ui shows the rules' warnings. tela, ds and ui must outlive this.
    FormularioDados(QWidget* tela, const QString& prefixo, DatasetBase& ds, IInteracao& ui);

    // The editor factory: makes d's control (see TipoControle), named
    // prefixo + NomeDe(d), with property PropriedadeCampo = d.campo, bound to
    // d.campo of ds (nullptr: the default dataset) and loaded from it. The
    // control is unparented until a layout takes it (owned by tela then).
    QWidget* Cria(const DefControle& d, DatasetBase* ds = nullptr);

    // Rows "item | caption | editor" for each definition (check boxes and
    // radio groups span caption and editor); a definition marked mesmaLinha
    // puts its editor beside the row's. Returns a widget to lay out.
    QWidget* ListaItens(std::span<const DefControle> defs, DatasetBase* ds = nullptr);

    // A table: cabecalhos[0] heads the row captions, cabecalhos[i] column i;
    // linhas are the row captions; each definition sits at (d.linha, d.coluna)
    // (0-based) with its item number before the editor.
    QWidget* MontaGrade(const QStringList& cabecalhos, const QStringList& linhas,
        std::span<const DefControle> defs, DatasetBase* ds = nullptr);

    // Items of a ListaDados control: the values of coluna in fonte's rows,
    // after a blank first entry; reloaded whenever fonte opens, closes or
    // refreshes. Throws nothing; an unknown nome is ignored.
    void DefineFonte(const QString& nome, DatasetBase& fonte, const QString& coluna);

    // The control made for a name suffix (NomeDe), nullptr when none.
    QWidget* Controle(const QString& nome) const;
    template <class T> T* Controle(const QString& nome) const { return qobject_cast<T*>(Controle(nome)); }
    // The caption and item-number labels made by ListaItens/MontaGrade for nome (nullptr when none).
    QLabel* Rotulo(const QString& nome) const;
    QLabel* RotuloItem(const QString& nome) const;
    // Puts w beside the editors of nome's row (made by ListaItens): after
    // them, or before them when antes. Nothing when nome has no such row.
    // The row's layout takes w.
    void AdicionaAoLado(const QString& nome, QWidget* w, bool antes = false);
    // Enables or disables nome's control together with its labels.
    void Habilita(const QString& nome, bool habilitado);

    // Loads every control (or the ones bound to campo) from its field.
    void Atualiza();
    void AtualizaCampo(const QString& campo);

    // The default dataset and the screen.
    DatasetBase& Dataset() const { return m_ds; }
    QWidget* Tela() const { return m_tela; }
    IInteracao& Ui() const { return m_ui; }
    const QString& Prefixo() const { return m_prefixo; }

signals:
    // The user changed a control; its field (upper-case name as in the
    // table, e.g. "V0012" for dbc0C1V0033) already holds the new value.
    void mudou(const QString& campo);
    // A control lost the focus to another control (exit event of the
    // field); not when another window (a message box) takes the focus.
    void saiu(const QString& campo);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    struct Ligacao {
        QPointer<QWidget> controle;
        DatasetBase* ds = nullptr;
        QString campo;
        QString nome;
        TipoControle tipo = TipoControle::Texto;
        unsigned regras = 0;
        int largura = 0;
        QList<QPair<QString, QString>> opcoes;
    };

    Campo* campoDe(const Ligacao& l) const;
    void carrega(Ligacao& l);
    bool escreve(Ligacao& l, const QVariant& valor, bool comoTexto);
    void liga(DatasetBase* ds);
    void aplicaRegras(Ligacao& l);
    QChar filtraTecla(Ligacao& l, QChar c);
    QWidget* criaEditor(const DefControle& d, Ligacao& l);
    QWidget* rotuloItem(const DefControle& d);
    Ligacao* ligacaoDe(const QObject* controle);

    QWidget* m_tela;
    QString m_prefixo;
    DatasetBase& m_ds;
    IInteracao& m_ui;
    QList<Ligacao*> m_ligacoes; // owned
    QHash<QString, Ligacao*> m_porNome;
    QHash<QString, QPointer<QLabel>> m_rotulos;
    QHash<QString, QPointer<QLabel>> m_rotulosItem;
    QHash<QString, QPointer<QHBoxLayout>> m_celulas;
    QList<DatasetBase*> m_ligados;
    int m_carregando = 0;
    Ligacao* m_escrevendo = nullptr;

public:
    ~FormularioDados() override;
};

} // namespace vex
