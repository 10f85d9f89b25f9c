/*
 * Command-line entry point that writes the name tables, the database and the asset made from it
 * into one folder.
 */
#include "Core/Database/DatabaseAsset.h"
#include "sandbox/World/Packer/Packer.h"

#include <iostream>
#include <string_view>

using namespace VEXO::Sandbox;
using VEXO::Core::Database::DatabaseAsset;

int main(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (argc != 2 || first.empty() || first.front() == '-') {
        std::cerr << "Usage: vexo-pack-world <output folder>\n"
                     "Writes the client's database and name tables of the invented world into the folder.\n";
        // Asking for help is a success; wrong arguments give 2 and a failure while writing gives
        // 1.
        return first == "--help" || first == "-h" ? 0 : 2;
    }
    try {
        const std::string folder = argv[1];
        const std::string database = folder + "/database.sqlite";
        World::WriteNameTables(folder + "/strings/eng");
        World::WriteDatabase(database);
        // Reads the finished database, so it has to follow `WriteDatabase`.
        DatabaseAsset::CreateDatabaseAsset(database).Save(folder + "/" + DatabaseAsset::FileName);
    } catch (const std::exception& error) {
        std::cerr << "vexo-pack-world: " << error.what() << '\n';
        return 1;
    }
}
