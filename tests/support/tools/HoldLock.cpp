// holdlock NAME: takes the single-instance lock NAME, prints "locked" and holds it until its
// standard input closes.
#include "platform/System.h"

#include <QCoreApplication>

#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2 || !platform::acquireInstanceLock(QString::fromLocal8Bit(argv[1])))
        return 1;
    std::cout << "locked" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
