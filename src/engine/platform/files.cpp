/*
 * Reads and writes the data folder through POSIX descriptors, which File closes again and whose
 * errors it turns into exceptions. Open has to come first: it sets the folder and decides whether
 * it is writable, and Write and AppendLine do nothing if it is not. EraseForGood withdraws that
 * permission before it deletes.
 */
#include "engine/platform/files.hpp"

#include "engine/console.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace files
{
namespace
{
namespace fs = std::filesystem;

fs::path dataFolder;
bool isWritable = false;

class File
{
public:
    File(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644))
    {
        // If this throws, the destructor does not run, so a descriptor that was never opened is
        // not closed.
        Check(_descriptor);
    }

    // A copy would close the same descriptor a second time.
    File(const File&) = delete;

    ~File() { close(_descriptor); }

    std::string ReadAll()
    {
        std::string content;
        char block[16384];
        // A read may return less than a full block; only a count of zero means the end.
        while (const std::size_t count = Check(read(_descriptor, block, sizeof block)))
            content.append(block, count);
        return content;
    }

    void WriteAll(std::string_view content)
    {
        // A write may take only part of the content, so the rest is offered again until none is
        // left.
        while (!content.empty())
            content.remove_prefix(Check(write(_descriptor, content.data(), content.size())));
    }

    void Sync() { Check(fsync(_descriptor)); }

private:
    std::size_t Check(ssize_t result) const
    {
        if (result < 0)
            throw std::system_error(errno, std::generic_category(), _path.string());
        return static_cast<std::size_t>(result);
    }

    fs::path _path;
    int _descriptor;
};
} // namespace

void Open(const fs::path& folder)
{
    dataFolder = folder;
    std::error_code error;
    fs::create_directories(folder, error);
    // The result of creating the folder does not matter, only whether there is now a folder that
    // can be written.
    isWritable = fs::is_directory(folder, error) && access(folder.c_str(), W_OK) == 0;
    if (!isWritable)
        console::Error("The data folder " + folder.string() + " cannot be written, so progress will not be saved");
}

const fs::path& Folder()
{
    return dataFolder;
}

std::optional<std::string> Read(const std::string& name)
{
    std::error_code error;
    // The folder is empty until Open has been called.
    if (dataFolder.empty() || !fs::exists(dataFolder / name, error))
        return std::nullopt;
    return ReadWhole(dataFolder / name);
}

void Write(const std::string& name, std::string_view content)
{
    if (!isWritable)
        return;
    // The draft lies in the same folder, so the rename swaps it in as one step. It is synced
    // first, or a crash could leave the name on content that never reached the disk.
    const fs::path draft = dataFolder / (name + ".tmp");
    File file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    file.WriteAll(content);
    file.Sync();
    fs::rename(draft, dataFolder / name);
}

void AppendLine(const std::string& name, const std::string& line, std::uintmax_t sizeLimit)
{
    if (!isWritable)
        return;
    std::error_code missing;
    // If the size cannot be read, as with a file that does not exist yet, nothing is renamed. The
    // line break is not counted: at a limit of 100, a file of 90 and a line of 10 start a new
    // file.
    if (const auto size = fs::file_size(dataFolder / name, missing); !missing && size + line.size() >= sizeLimit)
        fs::rename(dataFolder / name, dataFolder / (name + ".1"));
    File(dataFolder / name, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW).WriteAll(line + '\n');
}

void EraseForGood(std::initializer_list<std::string_view> prefixes)
{
    // This comes first, so that no later save brings a deleted file back.
    isWritable = false;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder, ignored))
    {
        const std::string name = entry.path().filename();
        // Unlinking a link removes the link and not its target.
        if (std::ranges::any_of(prefixes, [&](std::string_view prefix) { return name.starts_with(prefix); }))
            unlink(entry.path().c_str());
    }
    rmdir(dataFolder.c_str());
}

std::string ReadWhole(const fs::path& path)
{
    return File(path, O_RDONLY).ReadAll();
}
} // namespace files
