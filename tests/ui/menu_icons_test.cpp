// The drawings' menus and the memo's Print show the desktop theme's icons, which the window
// looks up as a menu first shows rather than as it is built.

#include "window_fixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A theme of its own, with the three icons the menus name, in place of the machine's.
class MenuIcons : public WindowFixture
{
protected:
    MenuIcons() : m_searchPaths(QIcon::themeSearchPaths()), m_themeName(QIcon::themeName())
    {
        QDir theme(m_dir.filePath(QStringLiteral("probe")));
        EXPECT_TRUE(theme.mkpath(QStringLiteral("16x16")));
        QFile index(theme.filePath(QStringLiteral("index.theme")));
        EXPECT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Probe\nDirectories=16x16\n\n"
                    "[16x16]\nSize=16\nType=Fixed\n");
        index.close();
        QImage square(16, 16, QImage::Format_ARGB32);
        square.fill(Qt::red);
        for (const char *name : { "edit-copy", "document-export", "document-print" })
            EXPECT_TRUE(square.save(theme.filePath(QStringLiteral("16x16/%1.png").arg(name))));
        QIcon::setThemeSearchPaths({ m_dir.path() });
        QIcon::setThemeName(QStringLiteral("probe"));
    }
    ~MenuIcons() override
    {
        QIcon::setThemeSearchPaths(m_searchPaths);
        QIcon::setThemeName(m_themeName);
    }

    // Opens the widget's context menu as a right click would and closes it again.
    static void openMenu(QWidget *widget)
    {
        bool opened = false;
        QTimer::singleShot(0, [&opened] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                opened = true;
                popup->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                widget->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(widget, &event);
        EXPECT_TRUE(opened) << "no menu opened";
    }

    static QAction *action(QObject *owner, const char *name)
    {
        return owner->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

private:
    QTemporaryDir m_dir;
    QStringList m_searchPaths;
    QString m_themeName;
};

TEST_F(MenuIcons, ADrawingsMenuShowsTheThemesIcons)
{
    showPage(2);
    settle();
    const std::pair<const char *, const char *> expected[]{ { "CopyFigure", "edit-copy" },
                                                            { "ExportFigure", "document-export" },
                                                            { "PrintFigure", "document-print" } };
    openMenu(window.PBPoly);
    for (const auto &[name, icon] : expected) {
        QAction *shown = action(window.PBPoly, name);
        ASSERT_NE(shown, nullptr) << name;
        EXPECT_FALSE(shown->icon().isNull()) << name;
        EXPECT_EQ(shown->icon().name(), QLatin1String(icon)) << name;
    }
    // Each drawing's menu has its icons when it shows.
    showPage(3);
    settle();
    openMenu(window.PBTriple);
    EXPECT_EQ(action(window.PBTriple, "PrintFigure")->icon().name(),
              QLatin1String("document-print"));
}

TEST_F(MenuIcons, TheMemosPrintShowsTheThemesIcon)
{
    showPage(4);
    settle();
    openMenu(window.Memo1->viewport());
    QAction *print = action(window.Memo1, "PrintMemo");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->icon().name(), QLatin1String("document-print"));
}

} // namespace
