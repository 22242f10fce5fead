#pragma once
// The CNAE look-up: a list of the activity classification with incremental
// positioning by code as the text is typed, and "Consultar" to filter by code
// or by part of the description.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace vex
{

class IInteracao;
class ModeloDataset;
class TdmForm;

class TfrmCnae : public QDialog
{
    Q_OBJECT
public:
    // REQUIRES: dm.qryCnae is open (PesquisaCnae opens it).
    TfrmCnae(TdmForm& dm, IInteracao& ui, QWidget* pai = nullptr);

    // Opens qryCnae on the whole list ("Erro na Abertura da tabela CNAE" and
    // Rejected when it cannot), shows the dialog modally and returns its
    // result; on OK cnae gets the chosen code with its check digit (five
    // characters) and descricao its description. qryCnae is closed afterwards.
    static int PesquisaCnae(
        TdmForm& dm, IInteracao& ui, QString& cnae, QString& descricao, QWidget* pai = nullptr);

    // Filters the list: by code when the text starts with a digit, else by
    // description; the text, trimmed and upper-cased, may appear anywhere.
    void Consulta();
    // The current row's code + check digit, and its description.
    QString CnaeAtual() const;
    QString DescricaoAtual() const;

    QLineEdit* Edit() const { return m_edit; }
    QTableView* Grade() const { return m_grade; }
    QPushButton* BotaoOk() const { return m_ok; }
    QPushButton* BotaoConsultar() const { return m_consultar; }

private:
    void textoMudou(const QString& texto);
    void abreLista();

    TdmForm& m_dm;
    IInteracao& m_ui;
    ModeloDataset* m_modelo;
    QLineEdit* m_edit;
    QTableView* m_grade;
    QPushButton* m_ok;
    QPushButton* m_cancelar;
    QPushButton* m_consultar;
};

} // namespace vex
