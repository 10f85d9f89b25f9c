#include "Core/Database/DatabaseAsset.h"
#include "sandbox/World/Packer/Packer.h"

#include <iostream>

using namespace VEXO::Sandbox;
using VEXO::Core::Database::DatabaseAsset;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: vexo-pack-world <output folder>\n";
        return 2;
    }
    try {
        const std::string folder = argv[1];
        const std::string database = folder + "/database.sqlite";
        World::WriteNameTables(folder + "/strings/eng");
        World::WriteDatabase(database);
        DatabaseAsset::CreateDatabaseAsset(database).Save(folder + "/" + DatabaseAsset::FileName);
    } catch (const std::exception& error) {
        std::cerr << "vexo-pack-world: " << error.what() << '\n';
        return 1;
    }
}
