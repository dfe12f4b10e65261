#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>

// The program installed under racine/usr (a staging folder, an unpacked package), run from
// another folder on the sample routine: it reads the kite models from its own data folder, and
// SIGTERM then ends it by itself, cleanly. Needs a display. (How soon it ends is a matter for a
// benchmark: on a loaded machine a bound of a second fails for no fault of the program.)
inline void LanceInstalle(const QString& racine) {
    const QDir dossier(racine);
    const QString donnees = dossier.filePath("usr/share/voltige");
    const int veille = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(veille, 0);
    ASSERT_GE(inotify_add_watch(veille, QFile::encodeName(donnees).constData(), IN_OPEN), 0);
    std::set<std::string> ouverts;
    QSocketNotifier notification(veille, QSocketNotifier::Read);
    QObject::connect(&notification, &QSocketNotifier::activated, [&] {
        alignas(inotify_event) char tampon[4096];
        ssize_t n;
        while ((n = ::read(veille, tampon, sizeof tampon)) > 0)
            for (char* p = tampon; p < tampon + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len)
                    ouverts.insert(e->name);
                p += sizeof(inotify_event) + e->len;
            }
    });

    dossier.mkpath("ailleurs");
    QFile::copy(dossier.filePath("usr/share/voltige/Exemple.rou"), dossier.filePath("ailleurs/Exemple.rou"));
    QProcess programme;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("XDG_CONFIG_HOME", dossier.filePath("utilisateur/config"));
    env.insert("XDG_DATA_HOME", dossier.filePath("utilisateur/data"));
    // Mesa's software driver is unloaded before the leak check of a sanitized build, and its own
    // one-off allocations then show without a module name that tests/lsan.supp could match.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    programme.setProcessEnvironment(env);
    programme.setWorkingDirectory(dossier.filePath("ailleurs"));
    programme.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    programme.start(dossier.filePath("usr/bin/voltige"), {"Exemple.rou"});
    ASSERT_TRUE(programme.waitForStarted());
    // The sample routine flies two kites of the first team, over the backdrop.
    const std::set<std::string> attendus = {"CV1_1.x", "CV1_2.x", "Nuages.bmp"};
    const auto tousOuverts = [&] {
        return std::includes(ouverts.begin(), ouverts.end(), attendus.begin(), attendus.end());
    };
    EXPECT_TRUE(QTest::qWaitFor(tousOuverts, 120000));
    ::close(veille);

    ASSERT_EQ(programme.state(), QProcess::Running);
    ::kill(static_cast<pid_t>(programme.processId()), SIGTERM);
    ASSERT_TRUE(programme.waitForFinished(10000));
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), 0);
}
