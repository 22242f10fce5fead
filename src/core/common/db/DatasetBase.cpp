/*
 * Keeps a query's result in memory as rows with a cursor, an edit buffer and named fields, and
 * leaves reading and writing to the subclass. abre asks preparaAbertura for the columns, binds
 * Campo objects to them in ligaCampos and loads rows with carregaLinhas. posta hands the buffer to
 * gravaLinha, and exclui calls apagaLinha. Calculated fields take the slots after the data columns
 * of each row and are computed only when read, with m_linhaCalculo pointing valorCorrente at the
 * row being computed. Each navigation first posts a modified edit or cancels an unmodified one.
 */
#include "core/common/db/DatasetBase.h"

#include "core/common/base/VexErro.h"
#include "core/common/text/Formata.h"

#include <algorithm>

namespace vex
{

namespace
{

// A static, so valorCorrente can return a reference to null that outlives the call.
const QVariant& nuloConst()
{
    static const QVariant n;
    return n;
}

// Restores a pointer member on every exit path.
template <typename T> struct Restaura {
    T& ref;
    T antigo;
    explicit Restaura(T& r)
        : ref(r)
        , antigo(r)
    {
    }
    // Used by calculaLinha, which it lets put m_linhaCalculo back even when a calculation throws
    // or a calculation runs nested.
    ~Restaura() { ref = antigo; }
};

// Applies the matching rules of localiza to one field. A null or invalid searched value matches
// only a null field value, and a null field value matches nothing else.
bool valoresIguais(const Campo& c, const QVariant& v, const QVariant& procurado, unsigned opcoes)
{
    if (v.isNull() || procurado.isNull() || !procurado.isValid())
        return v.isNull() && (procurado.isNull() || !procurado.isValid());
    // Text and blobs compare as strings: whole, or by prefix with LocalizaParcial, and ignoring
    // case with LocalizaSemCaixa. With both options, 'São' matches 'são paulo'.
    if (c.tipo() == TipoCampo::Texto || c.tipo() == TipoCampo::Blob) {
        const QString a = v.toString();
        const QString b = procurado.toString();
        const Qt::CaseSensitivity cs = (opcoes & LocalizaSemCaixa) ? Qt::CaseInsensitive : Qt::CaseSensitive;
        return (opcoes & LocalizaParcial) ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
    }
    auto numero = [](const QVariant& x) -> std::optional<double> {
        if (x.typeId() == QMetaType::QString) {
            double d = 0;
            return TextToFloat(x.toString(), d) ? std::optional<double>(d) : std::nullopt;
        }
        bool ok = false;
        const double d = x.toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    };
    const auto a = numero(v);
    const auto b = numero(procurado);
    return a && b && *a == *b;
}

} // namespace

DatasetBase::DatasetBase(const QString& nome, QObject* parent)
    : QObject(parent)
{
    setObjectName(nome);
}

DatasetBase::~DatasetBase() = default;

void DatasetBase::erroInterno(const QString& texto) const
{
    // Always throws, with the object name leading the message: '[qryCad] erro interno: ...'.
    throw ErroInterno(QStringLiteral("[%1] erro interno: %2").arg(objectName(), texto));
}

void DatasetBase::exigeAtivo() const
{
    if (m_estado == EstadoDataset::Inativo)
        erroInterno(QStringLiteral("o conjunto de dados está fechado"));
}

void DatasetBase::mudaEstado(EstadoDataset e)
{
    // Signals only real changes.
    if (m_estado == e)
        return;
    m_estado = e;
    emit estadoMudou(e);
}

// ---------------------------------------------------------------- open/close

void DatasetBase::abre()
{
    // Opening an open dataset does nothing, and a failure in preparaAbertura leaves everything as
    // it was.
    if (ativo())
        return;
    const QList<Coluna> cols = preparaAbertura();
    // Fields are bound before antesAbrir, so its handlers can already reach them.
    ligaCampos(cols);
    m_linhas.clear();
    try {
        emit antesAbrir();
        carregaLinhas();
        calculaTodas();
    } catch (...) {
        m_linhas.clear();
        aoFechar();
        throw;
    }
    // Opens on the first row, or on none with both bof and eof set when the result is empty.
    m_pos = m_linhas.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_linhas.empty();
    mudaEstado(EstadoDataset::Navegacao);
    emit aposAbrir();
    emit aposRolar();
}

void DatasetBase::fecha()
{
    if (!ativo())
        return;
    m_buffer = {};
    m_alterados.clear();
    m_modificado = false;
    m_linhas.clear();
    // shrink_to_fit frees the row storage itself, not only the rows.
    m_linhas.shrink_to_fit();
    m_pos = -1;
    m_eof = m_bof = true;
    // aoFechar runs before Inativo is announced, so handlers see a fully closed subclass.
    aoFechar();
    mudaEstado(EstadoDataset::Inativo);
}

void DatasetBase::atualiza()
{
    exigeAtivo();
    verificaNavegacao();
    recarrega();
}

void DatasetBase::recarrega()
{
    // The current row's id is kept to find the same record after reloading. Fields are not rebound
    // here, so the columns must be the same.
    const QVariant id = marcador();
    const int antigo = m_pos;
    carregaLinhas();
    calculaTodas();
    int p = -1;
    if (id.isValid()) {
        const qint64 procurado = id.toLongLong();
        for (size_t i = 0; i < m_linhas.size(); ++i)
            if (m_linhas[i].id == procurado) {
                p = int(i);
                break;
            }
    }
    // If the id is not found, the cursor stays at the same index clamped to the last row: old
    // position 7 with 5 rows left gives 4. A dataset that had no current row lands on the first
    // one.
    if (p < 0)
        p = qMin(antigo, int(m_linhas.size()) - 1);
    if (p < 0 && !m_linhas.empty())
        p = 0;
    m_pos = p;
    m_bof = m_eof = m_linhas.empty();
    emit aposRolar();
}

void DatasetBase::declaraCampos(const QList<Coluna>& cols)
{
    // Fields are bound only while the dataset is closed.
    if (ativo())
        erroInterno(QStringLiteral("campos declarados com o conjunto aberto"));
    ligaCampos(cols);
}

void DatasetBase::ligaCampos(const QList<Coluna>& cols)
{
    const auto mesma = [](const Coluna& a, const Coluna& b) {
        return a.nome == b.nome && a.tipo == b.tipo && a.largura == b.largura
            && a.somenteLeitura == b.somenteLeitura;
    };
    // Skipped when the columns and the calculated fields match the last binding, so reopening
    // keeps every Campo as it is.
    if (m_ligados && m_calculosLigados == m_calculos.size() && cols.size() == m_colunasLigadas.size()
        && std::equal(cols.begin(), cols.end(), m_colunasLigadas.begin(), mesma))
        return;
    m_ativos.clear();
    m_porNome.clear();
    m_porNomeMaiusculo.clear();
    // Data fields are unbound first; calculated ones keep their indexes until reassigned below.
    for (auto& c : m_campos)
        if (!c->m_calculado)
            c->m_indice = -1;
    // Calculated names are reserved first, and each bound data name is added as it goes, so
    // clashes get a suffix. Two columns 'id' become 'id' and 'id_1', and a column 'total' beside a
    // calculated 'TOTAL' becomes 'total_1'.
    for (const auto& [c, f] : m_calculos)
        m_porNomeMaiusculo.insert(c->m_nome.toUpper(), c);

    for (int i = 0; i < cols.size(); ++i) {
        const Coluna& col = cols.at(i);
        QString nome = col.nome;
        for (int k = 1; m_porNomeMaiusculo.contains(nome.toUpper()); ++k)
            nome = col.nome + QLatin1Char('_') + QString::number(k);
        Campo* f = nullptr;
        // An unbound Campo of the same name is reused, so a pointer a caller holds stays valid
        // across reopening. Fields of columns that disappeared stay in m_campos with index -1.
        for (auto& c : m_campos)
            if (!c->m_calculado && c->m_indice < 0 && c->m_nome.compare(nome, Qt::CaseInsensitive) == 0) {
                f = c.get();
                break;
            }
        if (!f) {
            m_campos.emplace_back(new Campo(this, nome, col.tipo, col.largura));
            f = m_campos.back().get();
        }
        f->m_nome = nome;
        f->m_tipo = col.tipo;
        f->m_largura = col.largura;
        f->m_somenteLeitura = col.somenteLeitura;
        f->m_indice = i;
        m_ativos.append(f);
        m_porNomeMaiusculo.insert(nome.toUpper(), f);
    }
    m_nDados = int(cols.size());
    // Calculated fields follow the data columns in order: with 3 columns, the second calculated
    // field gets index 4.
    for (size_t k = 0; k < m_calculos.size(); ++k) {
        Campo* c = m_calculos[k].first;
        c->m_indice = m_nDados + int(k);
        m_ativos.append(c);
    }
    m_colunasLigadas = cols;
    m_calculosLigados = m_calculos.size();
    m_ligados = true;
}

// ---------------------------------------------------------------- fields

Campo* DatasetBase::procuraCampo(const QString& nome) const
{
    // m_porNome caches lookups by exact spelling. A miss falls back to the case-insensitive map
    // and stores that spelling for next time, and ligaCampos empties the cache.
    if (Campo* c = m_porNome.value(nome))
        return c;
    Campo* c = m_porNomeMaiusculo.value(nome.toUpper());
    if (c)
        m_porNome.insert(nome, c);
    return c;
}

Campo& DatasetBase::campo(const QString& nome) const
{
    Campo* c = procuraCampo(nome);
    if (!c)
        erroInterno(QStringLiteral("campo '%1' não encontrado").arg(nome));
    return *c;
}

QList<Campo*> DatasetBase::campos() const
{
    // Holds only bound fields: data columns in order, then calculated ones.
    return m_ativos;
}

Campo& DatasetBase::adicionaCalculado(const QString& nome, TipoCampo tipo, int largura, FuncaoCalculo funcao)
{
    // Allowed only while closed. The name is checked against other calculated fields only; a clash
    // with a data column is resolved by renaming the column in ligaCampos. Calculated fields are
    // always read-only.
    if (ativo())
        erroInterno(QStringLiteral("campo calculado '%1' acrescentado com o conjunto aberto").arg(nome));
    for (const auto& [c, f] : m_calculos)
        if (c->m_nome.compare(nome, Qt::CaseInsensitive) == 0)
            erroInterno(QStringLiteral("campo calculado '%1' já existe").arg(nome));
    m_campos.emplace_back(new Campo(this, nome, tipo, largura));
    Campo* c = m_campos.back().get();
    c->m_calculado = true;
    c->m_somenteLeitura = true;
    m_calculos.emplace_back(c, std::move(funcao));
    return *c;
}

const QVariant& DatasetBase::valorCorrente(int i) const
{
    // While a row is being calculated, fields read that row, and an index past its end reads null.
    if (m_linhaCalculo)
        return i >= 0 && i < m_linhaCalculo->size() ? (*m_linhaCalculo)[i] : nuloConst();
    if (m_estado == EstadoDataset::Inativo)
        erroInterno(QStringLiteral("leitura de campo com o conjunto de dados fechado"));
    if (i < 0)
        erroInterno(QStringLiteral("campo fora do resultado da consulta"));
    if (m_estado == EstadoDataset::Navegacao) {
        // In navigation with no current row every field is null. A calculated field of the current
        // row is computed on its first read.
        if (m_pos < 0)
            return nuloConst();
        Linha& l = m_linhas[size_t(m_pos)];
        if (i >= m_nDados)
            garanteCalculo(l);
        return l.valores[i];
    }
    // While editing or inserting, values come from the buffer.
    return m_buffer.valores[i];
}

QVariant DatasetBase::valorNaLinha(int linha, const Campo& c) const
{
    // Reads any row without moving the cursor. An out-of-range row or an unbound field gives an
    // invalid value.
    if (linha < 0 || size_t(linha) >= m_linhas.size() || c.indice() < 0)
        return {};
    Linha& l = m_linhas[size_t(linha)];
    if (c.calculado())
        garanteCalculo(l);
    const QVariantList& v = l.valores;
    return c.indice() < v.size() ? v[c.indice()] : QVariant();
}

void DatasetBase::atribui(Campo& c, const QVariant& convertido)
{
    if (!emEdicao())
        erroInterno(QStringLiteral("o conjunto de dados não está em edição (campo %1)").arg(c.nome()));
    if (c.m_indice < 0)
        erroInterno(QStringLiteral("campo '%1' fora do resultado da consulta").arg(c.nome()));
    if (c.somenteLeitura())
        erroInterno(QStringLiteral("o campo '%1' não pode ser modificado").arg(c.nome()));
    m_buffer.valores[c.m_indice] = convertido;
    // The column is marked changed so gravaLinha writes it. Calculated fields are then recomputed
    // so they follow the edit at once.
    m_alterados[size_t(c.m_indice)] = true;
    m_modificado = true;
    calculaLinha(m_buffer.valores);
    emit campoMudou(&c);
}

void DatasetBase::calculaLinha(QVariantList& valores) const
{
    if (m_calculos.empty())
        return;
    const int total = m_nDados + int(m_calculos.size());
    // Makes room for the calculated slots: a row read with 3 data columns and 2 calculations grows
    // to 5.
    if (valores.size() < total)
        valores.resize(total);
    Restaura<const QVariantList*> guarda(m_linhaCalculo);
    m_linhaCalculo = &valores;
    // Calculations run in declaration order, and each result is stored before the next runs, so a
    // later calculation can read an earlier one's value. A missing function gives null, converted
    // to the field's type.
    for (const auto& [c, f] : m_calculos) {
        const QVariant r = f ? f(*this) : QVariant();
        valores[c->m_indice] = c->converte(r);
    }
}

void DatasetBase::garanteCalculo(Linha& l) const
{
    // calculada marks a row as computed. calculaTodas clears it so values are recomputed on their
    // next read.
    if (l.calculada || m_calculos.empty())
        return;
    calculaLinha(l.valores);
    l.calculada = true;
}

void DatasetBase::calculaTodas()
{
    for (Linha& l : m_linhas)
        l.calculada = false;
}

// ---------------------------------------------------------------- navigation

bool DatasetBase::vazio() const
{
    return m_linhas.empty();
}

int DatasetBase::quantidade() const
{
    return int(m_linhas.size());
}

void DatasetBase::verificaNavegacao()
{
    if (!emEdicao())
        return;
    // A modified edit is posted, which can throw and leave the edit in place; an untouched one is
    // discarded.
    if (m_modificado)
        posta();
    else
        cancela();
}

void DatasetBase::moveInterno(int i)
{
    m_pos = i;
    // Any successful move clears both bof and eof.
    m_bof = m_eof = false;
    emit aposRolar();
}

void DatasetBase::primeiro()
{
    exigeAtivo();
    verificaNavegacao();
    m_pos = m_linhas.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_linhas.empty();
    emit aposRolar();
}

void DatasetBase::ultimo()
{
    exigeAtivo();
    verificaNavegacao();
    m_pos = int(m_linhas.size()) - 1;
    m_eof = true;
    m_bof = m_linhas.empty();
    emit aposRolar();
}

void DatasetBase::proximo()
{
    exigeAtivo();
    verificaNavegacao();
    // Past the last row the cursor stays put and only eof is set, without aposRolar.
    if (m_pos + 1 < int(m_linhas.size()))
        moveInterno(m_pos + 1);
    else
        m_eof = true;
}

void DatasetBase::anterior()
{
    exigeAtivo();
    verificaNavegacao();
    // Before the first row the cursor stays put and only bof is set, without aposRolar.
    if (m_pos > 0)
        moveInterno(m_pos - 1);
    else
        m_bof = true;
}

bool DatasetBase::movePara(int i)
{
    exigeAtivo();
    verificaNavegacao();
    // Out of range returns false without moving, but any pending edit has already been posted or
    // cancelled.
    if (i < 0 || i >= int(m_linhas.size()))
        return false;
    moveInterno(i);
    return true;
}

bool DatasetBase::localiza(const QString& campos, const QVariantList& valores, unsigned opcoes)
{
    exigeAtivo();
    // Field names are separated by ';' and trimmed, as in "cliente; cidade" with two values. Names
    // are resolved before a pending edit is posted, so an unknown one leaves the edit untouched.
    // The search starts at the first row, not at the cursor.
    const QStringList nomes = campos.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (nomes.size() != valores.size())
        erroInterno(
            QStringLiteral("localiza com %1 campos e %2 valores").arg(nomes.size()).arg(valores.size()));
    QList<const Campo*> cs;
    for (const QString& n : nomes)
        cs.append(&campo(n.trimmed()));
    verificaNavegacao();
    for (size_t r = 0; r < m_linhas.size(); ++r) {
        bool ok = true;
        for (int k = 0; ok && k < cs.size(); ++k) {
            if (cs[k]->calculado())
                garanteCalculo(m_linhas[r]);
            ok = valoresIguais(*cs[k], m_linhas[r].valores[cs[k]->indice()], valores.at(k), opcoes);
        }
        if (ok) {
            moveInterno(int(r));
            return true;
        }
    }
    return false;
}

QVariant DatasetBase::marcador() const
{
    if (m_pos < 0 || size_t(m_pos) >= m_linhas.size())
        return {};
    // Returns the id as qint64, or an invalid value when no row is current.
    return QVariant::fromValue<qint64>(m_linhas[size_t(m_pos)].id);
}

bool DatasetBase::vaiParaMarcador(const QVariant& m)
{
    exigeAtivo();
    if (!m.isValid())
        return false;
    const qint64 id = m.toLongLong();
    // Moves to the first row with this id, through movePara.
    for (size_t i = 0; i < m_linhas.size(); ++i)
        if (m_linhas[i].id == id)
            return movePara(int(i));
    return false;
}

// ---------------------------------------------------------------- editing

void DatasetBase::edita()
{
    exigeAtivo();
    if (emEdicao())
        return;
    if (!editavel())
        erroInterno(QStringLiteral("conjunto de dados somente para leitura"));
    // With no current row, editing starts an insertion at the top.
    if (m_pos < 0) {
        iniciaInsercao(0);
        return;
    }
    // Calculated values are computed first, so the buffer copy holds them too.
    garanteCalculo(m_linhas[size_t(m_pos)]);
    m_buffer = m_linhas[size_t(m_pos)];
    m_alterados.assign(size_t(m_buffer.valores.size()), false);
    m_modificado = false;
    mudaEstado(EstadoDataset::Edicao);
}

void DatasetBase::insere()
{
    exigeAtivo();
    verificaNavegacao();
    // Inserts at the cursor's row, or at 0 when there is none; acrescenta uses the end.
    iniciaInsercao(qMax(0, m_pos));
}

void DatasetBase::acrescenta()
{
    exigeAtivo();
    verificaNavegacao();
    iniciaInsercao(int(m_linhas.size()));
}

void DatasetBase::iniciaInsercao(int pos)
{
    if (!editavel())
        erroInterno(QStringLiteral("conjunto de dados somente para leitura"));
    const int total = m_nDados + int(m_calculos.size());
    // The new row starts with id 0 and every slot null.
    m_buffer = Linha { 0, QVariantList(total) };
    m_alterados.assign(size_t(total), false);
    m_posInsercao = pos;
    // The state is set before calculaLinha and novoRegistro, so handlers can assign defaults
    // through atribui, which requires an edit state.
    mudaEstado(EstadoDataset::Insercao);
    try {
        calculaLinha(m_buffer.valores);
        emit novoRegistro();
    } catch (...) {
        // If a handler throws, the insertion is abandoned and navigation resumes.
        m_buffer = {};
        mudaEstado(EstadoDataset::Navegacao);
        throw;
    }
    // Defaults set in novoRegistro do not count as a modification, so leaving without further
    // changes cancels. They stay marked in m_alterados and are written if the row is posted.
    m_modificado = false;
    emit aposInserir();
    emit aposRolar();
}

void DatasetBase::posta()
{
    exigeAtivo();
    if (!emEdicao())
        erroInterno(QStringLiteral("o conjunto de dados não está em edição"));
    emit antesPostar();
    // Checked after antesPostar, so its handlers can still fill required fields; calculated fields
    // are never checked.
    for (Campo* c : m_ativos)
        if (c->obrigatorio() && !c->calculado() && m_buffer.valores[c->indice()].isNull())
            throw VexErro(QStringLiteral("O campo %1 deve ser preenchido.").arg(c->nome()));
    const bool inserindo = m_estado == EstadoDataset::Insercao;
    // gravaLinha writes a copy, so a failure leaves the buffer and the edit state intact for
    // correction.
    Linha l = m_buffer;
    gravaLinha(l, m_alterados, inserindo);
    // Recalculated because gravaLinha may reread values from the table.
    calculaLinha(l.valores);
    l.calculada = true;
    if (inserindo) {
        // The position is clamped to the current row count, from 0 to 10 for 10 rows.
        const int p = qBound(0, m_posInsercao, int(m_linhas.size()));
        m_linhas.insert(m_linhas.begin() + p, std::move(l));
        m_pos = p;
    } else {
        m_linhas[size_t(m_pos)] = std::move(l);
    }
    m_buffer = {};
    m_alterados.clear();
    m_modificado = false;
    m_bof = m_eof = false;
    mudaEstado(EstadoDataset::Navegacao);
    emit aposPostar();
}

void DatasetBase::cancela()
{
    if (!emEdicao())
        return;
    const bool inserindo = m_estado == EstadoDataset::Insercao;
    m_buffer = {};
    m_alterados.clear();
    m_modificado = false;
    mudaEstado(EstadoDataset::Navegacao);
    // Only an insertion changed the row the cursor shows, so only it announces a move back.
    if (inserindo)
        emit aposRolar();
}

void DatasetBase::exclui()
{
    exigeAtivo();
    // Deleting the row being inserted only discards it.
    if (m_estado == EstadoDataset::Insercao) {
        cancela();
        return;
    }
    if (!editavel())
        erroInterno(QStringLiteral("conjunto de dados somente para leitura"));
    if (m_pos < 0)
        erroInterno(QStringLiteral("não há registro para excluir"));
    // The row leaves memory only after apagaLinha succeeds. Deleting the last row moves the cursor
    // to the new last one.
    apagaLinha(m_linhas[size_t(m_pos)]);
    m_linhas.erase(m_linhas.begin() + m_pos);
    if (m_pos >= int(m_linhas.size()))
        m_pos = int(m_linhas.size()) - 1;
    m_bof = m_eof = m_linhas.empty();
    if (m_estado == EstadoDataset::Edicao) {
        m_buffer = {};
        m_alterados.clear();
        m_modificado = false;
        mudaEstado(EstadoDataset::Navegacao);
    }
    emit aposExcluir();
    emit aposRolar();
}

} // namespace vex
