#include "Intro/TutorialPlayer.h"

#include "Data/DataFolderNames.h"
#include "Data/FlashLoadLog.h"
#include "Platform/StoredPath.h"
#include "Platform/Widgets/FlashPlayerWidget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>

namespace names = DataFolderNames;

namespace {

constexpr int kPlayTimerMs = 1000;
constexpr int kSeekStepFrames = 30;
constexpr int kTreeTop = 92;
const QColor kTreeBackground(229, 239, 248);
constexpr int kClipRole = Qt::UserRole;      // the clip count when the item was added
constexpr int kIntroRole = Qt::UserRole + 1; // a category's intro movie, by table row
const QString kCaption = "Velunor Tutorial";

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A tree item's next or previous sibling, top-level items included; null at either end.
QTreeWidgetItem* Sibling(QTreeWidgetItem* item, int step)
{
    QTreeWidgetItem* parent = item->parent();
    QTreeWidget* tree = item->treeWidget();
    const int index = (parent ? parent->indexOfChild(item) : tree->indexOfTopLevelItem(item)) + step;
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    if (index < 0 || index >= count)
        return nullptr;
    return parent ? parent->child(index) : tree->topLevelItem(index);
}

QTreeWidgetItem* LastLeaf(QTreeWidgetItem* item)
{
    while (item->childCount() > 0)
        item = item->child(item->childCount() - 1);
    return item;
}

// A chosen item is shown: its families and steps are opened.
void Reveal(QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
}

QTreeWidgetItem* FirstLeaf(QTreeWidgetItem* item)
{
    while (item->childCount() > 0)
        item = item->child(0);
    return item;
}

} // namespace

CTutorialPlayer::CTutorialPlayer(const std::filesystem::path& dataFolder, QWidget* owner)
    : QDialog(owner), m_strResourceFolder(dataFolder / names::kResources),
      m_strMovieFolder(dataFolder / names::kTutorialMovie)
{
    setWindowTitle(kCaption);
    setModal(false);
    setFixedSize(kMovieWidth + kTutorialPanelSize.width, kMovieHeight);
    setMouseTracking(true);

    m_pFlash = new CFlashPlayerWidget(this);
    m_pFlash->setGeometry(0, 0, kMovieWidth, kMovieHeight);
    m_pFlash->SetLooping(false);
    m_pChapterTree = new QTreeWidget(this);
    m_pChapterTree->setGeometry(kMovieWidth, kTreeTop, kTutorialPanelSize.width, kMovieHeight - kTreeTop);
    m_pChapterTree->setHeaderHidden(true);
    QPalette palette = m_pChapterTree->palette();
    palette.setColor(QPalette::Base, kTreeBackground);
    m_pChapterTree->setPalette(palette);
    m_pChapterTree->installEventFilter(this);
    m_PlayTimer.setSingleShot(true);
    connect(&m_PlayTimer, &QTimer::timeout, this, &CTutorialPlayer::OnPlayTimer);
    connect(m_pFlash, &CFlashPlayerWidget::FrameChanged, this, &CTutorialPlayer::RepaintPanel);

    LoadMovie(m_strMovieFolder / std::string(TutorialMovie(0)));
    FillChapterTree();
    connect(m_pChapterTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { OnChapterSelChanged(item); });
    connect(m_pChapterTree, &QTreeWidget::itemDoubleClicked, this, &CTutorialPlayer::OnChapterDblClk);
    m_bInitializing = false;
}

// One category item per family, a step item per step, a clip item per clip. The window opens on
// the first family's intro with no clip chosen, so the selection is made without its handler.
void CTutorialPlayer::FillChapterTree()
{
    const QIcon categoryIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon stepIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon clipIcon = style()->standardIcon(QStyle::SP_MediaPlay);
    QTreeWidgetItem* category = nullptr;
    QTreeWidgetItem* step = nullptr;
    for (int row = 0; row < kTutorialRowCount; ++row) {
        const TutorialChapter& chapter = kTutorialChapters[row];
        if (row == 0 || chapter.strCategory != kTutorialChapters[row - 1].strCategory) {
            category = new QTreeWidgetItem(m_pChapterTree, {ToQString(chapter.strCategory)});
            category->setIcon(0, categoryIcon);
            category->setData(0, kClipRole, m_nClipCount);
            category->setData(0, kIntroRole, row);
            step = nullptr;
            continue;
        }
        if (!step || chapter.strStep != kTutorialChapters[row - 1].strStep) {
            step = new QTreeWidgetItem(category, {ToQString(chapter.strStep)});
            step->setIcon(0, stepIcon);
            step->setData(0, kClipRole, m_nClipCount);
        }
        auto* clip = new QTreeWidgetItem(step, {ToQString(chapter.strTitle)});
        clip->setIcon(0, clipIcon);
        clip->setData(0, kClipRole, m_nClipCount);
        m_astrClipTitle[m_nClipCount] = std::string(chapter.strTitle);
        m_astrClipPath[m_nClipCount] = m_strMovieFolder / std::string(TutorialMovie(row));
        ++m_nClipCount;
    }
    QTreeWidgetItem* first = m_pChapterTree->topLevelItem(0);
    first->setExpanded(true);
    const QSignalBlocker quiet(m_pChapterTree);
    m_pChapterTree->setCurrentItem(first);
}

void CTutorialPlayer::LoadMovie(const std::filesystem::path& movie)
{
    LogFlashLoadError(m_pFlash->LoadMovie(movie), movie);
}

void CTutorialPlayer::LoadCurrentClip()
{
    if (m_nCurrentClip < 0 || m_nCurrentClip >= m_nClipCount)
        return;
    LoadMovie(m_astrClipPath[m_nCurrentClip]);
    setWindowTitle(kCaption + " - " + QString::fromStdString(m_astrClipTitle[m_nCurrentClip]));
}

void CTutorialPlayer::SelectClipItem()
{
    if (m_nCurrentClip < 0)
        return;
    const QString title = QString::fromStdString(m_astrClipTitle[m_nCurrentClip]);
    for (QTreeWidgetItemIterator it(m_pChapterTree); *it; ++it) {
        if ((*it)->text(0) == title && (*it)->data(0, kClipRole).toInt() == m_nCurrentClip) {
            (*it)->setExpanded(true);
            m_pChapterTree->setCurrentItem(*it);
            return;
        }
    }
}

void CTutorialPlayer::OnChapterSelChanged(QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (!item->parent() && !m_pFlash->IsPlaying()) {
        LoadMovie(m_strMovieFolder / std::string(TutorialMovie(item->data(0, kIntroRole).toInt())));
        m_nCurrentClip = 0;
        return;
    }
    if (!m_bInitializing)
        m_nCurrentClip = item->data(0, kClipRole).toInt();
    if (!m_pFlash->IsPlaying()) {
        LoadCurrentClip();
        m_pFlash->GotoFrame(1);
        m_pFlash->Stop();
    }
    RepaintPanel();
}

void CTutorialPlayer::OnChapterDblClk()
{
    QTreeWidgetItem* item = m_pChapterTree->currentItem();
    if (!item || item->childCount() > 0)
        return;
    LoadCurrentClip();
    PlayAndFollow();
}

// Before a clip was chosen, Enter plays the intro that is shown; afterwards the chosen clip.
void CTutorialPlayer::OnEnter()
{
    if (m_nCurrentClip >= 0) {
        LoadCurrentClip();
        m_pFlash->Play();
        SelectClipItem();
    } else {
        m_pFlash->Play();
    }
    FollowPlayState();
}

void CTutorialPlayer::PlayAndFollow()
{
    m_pFlash->Play();
    FollowPlayState();
}

// While a movie plays the timer keeps the time and the seek bar current and the play part shows
// the pause images.
void CTutorialPlayer::FollowPlayState()
{
    const bool playing = m_pFlash->IsPlaying();
    if (playing)
        m_PlayTimer.start(kPlayTimerMs);
    else
        m_PlayTimer.stop();
    m_Panel.ShowPause(playing);
    RepaintPanel();
}

void CTutorialPlayer::OnPlayTimer()
{
    if (m_pFlash->IsPlaying())
        m_PlayTimer.start(kPlayTimerMs);
    else
        m_Panel.ShowPause(false);
    RepaintPanel();
}

QPoint CTutorialPlayer::PanelPoint(QPoint window) const
{
    return window - QPoint(kMovieWidth, 0);
}

void CTutorialPlayer::PressAt(QPoint point)
{
    const QPoint at = PanelPoint(point);
    const int part = m_Panel.HitTest({at.x(), at.y()});
    if (part < 0)
        return RepaintPanel();
    m_Panel.SetState(part, TutorialPartState::Pressed);
    if ((part == TUTORIAL_KNOB || part == TUTORIAL_SEEK_BAR) && m_nCurrentClip != -1) {
        m_bDragging = true;
        m_Panel.SetState(part, TutorialPartState::Normal);
        m_pFlash->GotoFrame(TutorialSeekFrame(at.x(), m_pFlash->TotalFrames()));
    }
    RepaintPanel();
}

void CTutorialPlayer::MoveTo(QPoint point, bool leftButtonDown)
{
    const QPoint at = PanelPoint(point);
    if (leftButtonDown) {
        if (!m_bDragging)
            return;
        m_pFlash->GotoFrame(TutorialSeekFrame(at.x(), m_pFlash->TotalFrames()));
        return RepaintPanel();
    }
    if (!m_Panel.Contains(TUTORIAL_BACKGROUND, {at.x(), at.y()}))
        return;
    bool changed = false;
    for (int part = TUTORIAL_STOP; part <= TUTORIAL_NEXT; ++part) {
        if (m_Panel.Contains(part, {at.x(), at.y()})) {
            m_Panel.SetState(part, TutorialPartState::Hover);
            changed = true;
        } else if (m_Panel.State(part) != TutorialPartState::Normal) {
            m_Panel.SetState(part, TutorialPartState::Normal);
            changed = true;
        }
    }
    if (changed)
        RepaintPanel();
}

void CTutorialPlayer::ReleaseAt(QPoint point)
{
    m_bDragging = false;
    int pressed = TUTORIAL_KNOB;
    for (int part = TUTORIAL_STOP; part <= TUTORIAL_NEXT; ++part) {
        if (m_Panel.State(part) == TutorialPartState::Pressed) {
            m_Panel.SetState(part, TutorialPartState::Hover);
            pressed = part;
            break;
        }
    }
    const QPoint at = PanelPoint(point);
    if (!m_Panel.Contains(pressed, {at.x(), at.y()}))
        return RepaintPanel();
    ActOnPart(pressed);
    FollowPlayState();
    m_pChapterTree->setFocus();
}

void CTutorialPlayer::ActOnPart(int part)
{
    const bool playing = m_pFlash->IsPlaying();
    const auto startClip = [this] {
        if (m_nCurrentClip == -1) {
            m_nCurrentClip = 0;
            LoadCurrentClip();
            return true;
        }
        return false;
    };
    switch (part) {
    case TUTORIAL_STOP:
        m_pFlash->GotoFrame(1);
        m_pFlash->Stop();
        break;
    case TUTORIAL_PREVIOUS:
        SelectPreviousClip();
        break;
    case TUTORIAL_REWIND:
        if (startClip())
            m_pFlash->Stop();
        m_pFlash->GotoFrame(std::max(m_pFlash->CurrentFrame() - kSeekStepFrames, 1));
        break;
    case TUTORIAL_PLAY:
        if (playing) {
            m_pFlash->Stop();
            break;
        }
        if (m_nCurrentClip == -1)
            m_nCurrentClip = 0;
        LoadCurrentClip();
        m_pFlash->Play();
        SelectClipItem();
        break;
    case TUTORIAL_FAST_FORWARD: {
        startClip();
        int target = m_pFlash->CurrentFrame() + kSeekStepFrames;
        if (target > m_pFlash->TotalFrames()) {
            target = m_pFlash->TotalFrames();
            m_pFlash->Stop();
        }
        m_pFlash->GotoFrame(target);
        break;
    }
    case TUTORIAL_NEXT:
        SelectNextClip();
        break;
    default:
        break;
    }
}

void CTutorialPlayer::SelectItem(QTreeWidgetItem* item)
{
    Reveal(item);
    m_pChapterTree->setCurrentItem(item);
    m_nCurrentClip = item->data(0, kClipRole).toInt();
}

void CTutorialPlayer::SelectPreviousClip()
{
    QTreeWidgetItem* item = m_pChapterTree->currentItem();
    if (!item)
        return;
    while (true) {
        if (QTreeWidgetItem* previous = Sibling(item, -1))
            return SelectItem(LastLeaf(previous));
        QTreeWidgetItem* parent = item->parent();
        if (!parent)
            return SelectItem(item);
        item = parent;
    }
}

void CTutorialPlayer::SelectNextClip()
{
    QTreeWidgetItem* item = m_pChapterTree->currentItem();
    if (!item)
        return;
    Reveal(item);
    if (item->childCount() == 0) {
        QTreeWidgetItem* next = Sibling(item, 1);
        if (!next)
            next = m_pChapterTree->itemBelow(item);
        if (!next) {
            // The last visible item: the tree's last item, as far down as it is expanded.
            next = m_pChapterTree->topLevelItem(m_pChapterTree->topLevelItemCount() - 1);
            while (next->isExpanded() && next->childCount() > 0)
                next = next->child(next->childCount() - 1);
        }
        item = next;
    }
    SelectItem(FirstLeaf(item));
}

void CTutorialPlayer::RepaintPanel()
{
    update(QRect(kMovieWidth, 0, kTutorialPanelSize.width, kTutorialPanelSize.height));
}

void CTutorialPlayer::paintEvent(QPaintEvent*)
{
    QImage panel(kTutorialPanelSize.width, kTutorialPanelSize.height, QImage::Format_ARGB32_Premultiplied);
    panel.fill(Qt::black);
    m_Panel.Paint(panel, m_strResourceFolder, m_pFlash->CurrentFrame(), m_pFlash->TotalFrames(), m_nCurrentClip != -1);
    QPainter(this).drawImage(kMovieWidth, 0, panel);
}

void CTutorialPlayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        PressAt(event->position().toPoint());
}

void CTutorialPlayer::mouseMoveEvent(QMouseEvent* event)
{
    MoveTo(event->position().toPoint(), event->buttons() & Qt::LeftButton);
}

void CTutorialPlayer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ReleaseAt(event->position().toPoint());
}

void CTutorialPlayer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return OnEnter();
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

// Enter and Escape on the chapter tree are the player's.
bool CTutorialPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pChapterTree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnEnter();
            return true;
        }
        if (key == Qt::Key_Escape)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CTutorialPlayer::closeEvent(QCloseEvent* event)
{
    m_PlayTimer.stop();
    m_pFlash->Stop();
    m_Panel.ShowPause(false);
    QDialog::closeEvent(event);
}

void CTutorialPlayer::reject()
{
}

bool CTutorialPlayerPart::CreateWindow(QWidget* owner)
{
    if (m_pWindow)
        return true;
    auto* window = new CTutorialPlayer(m_strDataFolder, owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_pWindow = window;
    return true;
}

void CTutorialPlayerPart::ShowWindow()
{
    if (!m_pWindow)
        return;
    m_pWindow->show();
    m_pWindow->raise();
    m_pWindow->activateWindow();
}
