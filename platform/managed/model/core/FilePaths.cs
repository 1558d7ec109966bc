using System;
using System.IO;
using System.Runtime.InteropServices;
using System.Text;
using Microsoft.Win32.SafeHandles;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// File names as the model hands them to the file system, which takes a name as UTF-8 bytes. A
    /// name with a lone surrogate (a str decoded from bytes that are not UTF-8, or a broken str) has
    /// no such bytes: the framework would put U+FFFD in its place and reach another file. Such a
    /// name is refused before anything is opened, read or written; every other name is passed as it is.
    /// </summary>
    internal static class FilePaths
    {
        internal static string Exact(string path, string parameter)
        {
            if (path == null) return null;
            for (int i = 0; i < path.Length; i++)
            {
                if (!char.IsSurrogate(path[i])) continue;
                if (char.IsHighSurrogate(path[i]) && i + 1 < path.Length && char.IsLowSurrogate(path[i + 1]))
                {
                    i++;
                    continue;
                }
                throw new ArgumentException(
                    $"The file name cannot be given to the file system as it is: it holds the lone surrogate " +
                    $"U+{(int)path[i]:X4} at {i}.", parameter);
            }
            return path;
        }

        /// <summary>
        /// Puts the bytes the write gives into the file at the path whole, or changes nothing: they go to a
        /// new file beside it (in the same folder, so on the same file system), which is made for the owner
        /// alone, flushed to the disk and then renamed over the file, taking its mode (set-user-ID,
        /// set-group-ID and sticky bits aside), its owner and group and its extended attributes (its ACL
        /// among them; its capabilities aside). A write that fails (a full disk, a limit on the file's
        /// size, an interruption) removes the new file and leaves the old one byte for byte, or no file
        /// where there was none; a process killed on the way leaves the old file or the new one whole, and
        /// at most the new file, which no reader takes for the old one and no one reads whom the old one
        /// kept out.
        /// The file is the one the kernel would open for the path: the kernel opens each folder on the way
        /// (so a ".." after a symbolic link leads out of the folder the link leads to), and a last part
        /// that is a symbolic link leads on from the folder that holds the link, through 40 links at most,
        /// to the file it names, or to a new file of that name.
        /// The file system's rights decide as for a write of the file itself, which the kernel is asked to
        /// open for writing: a file the caller may not write is refused. Where no new file can take the
        /// place of the old one, the write goes into the file itself, which a failed write can leave cut
        /// short: a file the caller may write in a folder where it may make no file (or, in a sticky
        /// folder, rename over no file of another's), a file with other hard links, one whose owner, group
        /// or extended attributes the new file cannot take. What is no regular file (a pipe, a device, a
        /// socket) is written into, and so is what a link of /proc leads to, which the kernel opens. A path
        /// that names a descriptor of the process (/dev/stdout, /dev/fd/N, /proc/self/fd/N) open for
        /// writing is written through it, as a tool writes to "-"; one open only for reading has its file
        /// written in place.
        /// Every refusal names the path given.
        /// </summary>
        internal static void Replace(string path, string parameter, Action<Stream> write)
        {
            string given = Exact(path, parameter);
            ArgumentException.ThrowIfNullOrEmpty(path);
            if (path.Contains('\0')) throw new ArgumentException("Null character in path.", nameof(path));
            if (OperatingSystem.IsLinux()) Replace(Encoding.UTF8.GetBytes(given), given, write);
            else Elsewhere(given, write);
        }

        /// <summary><see cref="Replace(string, string, Action{Stream})"/> of a path given as the bytes
        /// the file system takes; refusals name it as the text given.</summary>
        internal static void Replace(byte[] path, string given, Action<Stream> write)
        {
            int folder = Resolve(path, given, out byte[] name, out bool opened, out int descriptor);
            try
            {
                if (descriptor >= 0)
                {
                    Through(descriptor, given, write);
                    return;
                }
                // The kernel's open for writing decides whether the caller may write the file (its
                // rights and ACL, an append-only or immutable flag, a read-only file system); the
                // descriptor reads what the new file takes of it, and is written where no new file
                // can take its place.
                int target = openat(folder, Z(name), OWronly | ONoctty | (opened ? 0 : ONofollow) | OCloexec, 0);
                if (target < 0)
                {
                    int error = Marshal.GetLastPInvokeError();
                    if (error != ENoEnt || opened) throw Refusal(error, given);
                    Whole(folder, name, given, -1, 0, 0, 0, write);
                    return;
                }
                try
                {
                    Stat(target, [], AtEmptyPath, out int mode, out uint links, out uint uid, out uint gid);
                    if (opened || !Regular(mode) || links > 1 || !MayReplace(folder, uid) ||
                        !Whole(folder, name, given, target, mode, uid, gid, write))
                        Into(target, Regular(mode), given, write);
                }
                finally
                {
                    close(target);
                }
            }
            finally
            {
                close(folder);
            }
        }

        /// <summary>The folder (an open descriptor) of the node the kernel reaches by the path, and
        /// that node's name in it, which names no symbolic link: each link the last part names is
        /// followed from the folder that holds it. A name of /proc (a descriptor's link, a process's
        /// folder or program) leads where its text need not say: it is given as it is, to be opened
        /// by the kernel (`opened`), or, where it names a descriptor of the process open for
        /// writing (/dev/stdout, /dev/fd/N, /proc/self/fd/N), that descriptor.</summary>
        private static int Resolve(byte[] path, string given, out byte[] name, out bool opened, out int descriptor)
        {
            (byte[] part, name) = Split(path);
            int folder = Folder(AtCwd, part, given);
            (opened, descriptor) = (false, -1);
            try
            {
                for (int links = 0; ; links++)
                {
                    if (name.Length == 0 || name is [(byte)'.'] or [(byte)'.', (byte)'.']) throw Refusal(EIsDir, given);
                    if (!Stat(folder, name, AtSymlinkNofollow, out int mode, out _, out _, out _))
                    {
                        int error = Marshal.GetLastPInvokeError();
                        if (error != ENoEnt) throw Refusal(error, given);
                        opened = OnProc(folder);
                        return folder;
                    }
                    if ((mode & 0xF000) != 0xA000) return folder;
                    if (OnProc(folder))
                    {
                        descriptor = Writable(folder, name, given);
                        opened = descriptor < 0;
                        return folder;
                    }
                    if (links == MaxLinks) throw Refusal(ELoop, given);
                    (part, name) = Split(ReadLink(folder, name, given));
                    int next = Folder(folder, part, given);
                    close(folder);
                    folder = next;
                }
            }
            catch
            {
                close(folder);
                throw;
            }
        }

        /// <summary>Whether the folder is one of /proc, whose links the kernel follows by what they
        /// stand for.</summary>
        private static bool OnProc(int folder) =>
            Node(folder, [], AtEmptyPath) is { } node && node.Device == Node(AtCwd, "/proc/self"u8.ToArray(), 0)?.Device;

        /// <summary>The descriptor of the process that the name in the folder stands for, where the
        /// folder is the process's own of descriptors (/proc/self/fd, /proc/thread-self/fd) and the
        /// descriptor is open for writing; -1 for any other. The descriptor of the folder itself is
        /// none of the caller's.</summary>
        private static int Writable(int folder, byte[] name, string given)
        {
            // A number as the kernel writes it: no sign, no leading zero.
            if (name.Length is 0 or > 9 || name is [(byte)'0', _, ..] || !Array.TrueForAll(name, b => b is >= (byte)'0' and <= (byte)'9'))
                return -1;
            var node = Node(folder, [], AtEmptyPath);
            if (node == null || node != Node(AtCwd, "/proc/self/fd"u8.ToArray(), 0) &&
                node != Node(AtCwd, "/proc/thread-self/fd"u8.ToArray(), 0))
                return -1;
            int descriptor = int.Parse(Encoding.ASCII.GetString(name));
            if (descriptor == folder) throw Refusal(ENoEnt, given);
            int flags = fcntl(descriptor, FGetfl);
            return flags >= 0 && (flags & OAccmode) is OWronly or ORdwr ? descriptor : -1;
        }

        /// <summary>The file system (its device's numbers) that holds a node, and the node's number
        /// in it; null where none can be told.</summary>
        private static unsafe (ulong Device, ulong Inode)? Node(int at, byte[] path, int flags)
        {
            byte* record = stackalloc byte[256];
            if (statx(at, Z(path), flags, 0x7FF, record) != 0) return null;
            return ((ulong)*(uint*)(record + 136) << 32 | *(uint*)(record + 140), *(ulong*)(record + 32));
        }

        /// <summary>A path as its folder (".", or "/" for a name at the root) and its last part.</summary>
        private static (byte[] Folder, byte[] Name) Split(byte[] path)
        {
            int slash = Array.LastIndexOf(path, (byte)'/');
            if (slash < 0) return (new[] { (byte)'.' }, path);
            return (slash == 0 ? new[] { (byte)'/' } : path[..slash], path[(slash + 1)..]);
        }

        /// <summary>The folder the kernel opens by the path, from the folder given (for a relative
        /// path), as a descriptor that serves to find names in it.</summary>
        private static int Folder(int at, byte[] path, string given)
        {
            int folder = openat(at, Z(path), OPath | ODirectory | OCloexec, 0);
            if (folder < 0) throw Refusal(Marshal.GetLastPInvokeError(), given, folder: true);
            return folder;
        }

        /// <summary>The text of the symbolic link of that name in the folder.</summary>
        private static unsafe byte[] ReadLink(int folder, byte[] name, string given)
        {
            byte[] text = new byte[4096];
            nint length;
            fixed (byte* buffer = text) length = readlinkat(folder, Z(name), buffer, text.Length);
            if (length < 0) throw Refusal(Marshal.GetLastPInvokeError(), given);
            if (length == text.Length) throw Refusal(ENameTooLong, given);
            return text[..(int)length];
        }

        /// <summary>The write to a new file beside the target, renamed over it, taking the mode, owner,
        /// group and extended attributes of the target where there is one (a descriptor of it, or
        /// -1); false, with nothing written, where the new file cannot take the target's owner,
        /// group or attributes.</summary>
        private static bool Whole(int folder, byte[] name, string given, int target, int mode, uint uid, uint gid, Action<Stream> write)
        {
            // A new file for a file that is there is the owner's alone until it takes the file's
            // mode; one for a new file is made as any new file is.
            bool there = target >= 0;
            byte[] fresh = Z(FreshName(name));
            int fd = openat(folder, fresh, OWronly | OCreat | OExcl | ONofollow | OCloexec, there ? 0x180u : 0x1B6u);
            if (fd < 0) throw Refusal(Marshal.GetLastPInvokeError(), given);
            try
            {
                using (var stream = new FileStream(new SafeFileHandle(fd, ownsHandle: true), FileAccess.Write))
                {
                    if (there && !(GiveOwner(fd, uid, gid) && TakeAttributes(target, fd)))
                    {
                        stream.Dispose();
                        unlinkat(folder, fresh, 0);
                        return false;
                    }
                    write(stream);
                    stream.Flush(flushToDisk: true);
                    // A file that came to be there while the new file was written gives it its mode too.
                    bool moded = there || Stat(folder, name, AtSymlinkNofollow, out mode, out _, out _, out _) && Regular(mode);
                    if (moded && fchmod(fd, (uint)mode & 0x1FF) != 0) throw Refusal(Marshal.GetLastPInvokeError(), given);
                }
                if (renameat(folder, fresh, folder, Z(name)) != 0) throw Refusal(Marshal.GetLastPInvokeError(), given);
                return true;
            }
            catch (Exception e)
            {
                unlinkat(folder, fresh, 0);
                if (AsGiven(e, given) is { } named) throw named;
                throw;
            }
        }

        /// <summary>The write into the file open for writing with the descriptor (at its start), which
        /// the caller closes: a regular file is cut to what is written and flushed to the disk.</summary>
        private static void Into(int fd, bool regular, string given, Action<Stream> write)
        {
            using var stream = new FileStream(new SafeFileHandle(fd, ownsHandle: false), FileAccess.Write);
            try
            {
                write(stream);
                if (regular) stream.SetLength(stream.Position);
                stream.Flush(flushToDisk: regular);
            }
            catch (Exception e) when (AsGiven(e, given) is { } named)
            {
                throw named;
            }
        }

        /// <summary>The write through a descriptor of the process open for writing, as a tool writes
        /// to "-": at the descriptor's offset (at the end, for one opened to append), with nothing
        /// cut, the descriptor left open.</summary>
        private static unsafe void Through(int fd, string given, Action<Stream> write)
        {
            var written = new MemoryStream();
            write(written);
            byte[] bytes = written.GetBuffer();
            int length = (int)written.Length;
            fixed (byte* start = bytes)
            {
                short* wait = stackalloc short[4];
                for (int done = 0; done < length;)
                {
                    nint put = Put(fd, start + done, length - done);
                    if (put >= 0)
                    {
                        done += (int)put;
                        continue;
                    }
                    int error = Marshal.GetLastPInvokeError();
                    if (error == EAgain)
                    {
                        // A descriptor that does not wait (a pipe set so) is waited on until it takes more.
                        (*(int*)wait, wait[2]) = (fd, PollOut);
                        poll(wait, 1, -1);
                    }
                    else if (error != EIntr) throw Refusal(error, given);
                }
            }
        }

        /// <summary>Where the kernel's calls are not at hand: the write to a new file beside the
        /// target, moved over it.</summary>
        private static void Elsewhere(string given, Action<Stream> write)
        {
            string target = Path.GetFullPath(given);
            string fresh = Path.Combine(Path.GetDirectoryName(target), "." + Path.GetFileName(target) + Mark());
            try
            {
                using (var stream = new FileStream(fresh, FileMode.CreateNew, FileAccess.Write, FileShare.None))
                {
                    write(stream);
                    stream.Flush(flushToDisk: true);
                }
                File.Move(fresh, target, overwrite: true);
            }
            catch
            {
                File.Delete(fresh);
                throw;
            }
        }

        /// <summary>The name of the new file beside a target: hidden, marked as a save's, and no
        /// longer than the file system takes a name (255 bytes) wherever it takes the target's,
        /// cut where a character of the name begins.</summary>
        private static byte[] FreshName(byte[] name)
        {
            byte[] mark = Encoding.ASCII.GetBytes(Mark());
            int length = Math.Min(name.Length, 255 - 1 - mark.Length);
            while (length > 0 && length < name.Length && (name[length] & 0xC0) == 0x80) length--;
            return [(byte)'.', .. name.AsSpan(0, length), .. mark];
        }

        private static string Mark() =>
            "." + Convert.ToHexString(System.Security.Cryptography.RandomNumberGenerator.GetBytes(8)).ToLowerInvariant() + ".saving";

        /// <summary>The refusal of the path given for the error the kernel told, worded as the
        /// framework words it; an error in finding a folder on the way says a part of the path is
        /// missing.</summary>
        private static Exception Refusal(int error, string given, bool folder = false) => error switch
        {
            ENoEnt or ENotDir when folder => new DirectoryNotFoundException($"Could not find a part of the path '{given}'."),
            ENoEnt => new FileNotFoundException($"Could not find file '{given}'.", given),
            EAcces or EPerm => new UnauthorizedAccessException($"Access to the path '{given}' is denied."),
            ENameTooLong => new PathTooLongException($"The path '{given}' is too long, or a component of the specified path is too long."),
            _ => new IOException($"{Marshal.GetPInvokeErrorMessage(error)} : '{given}'", error),
        };

        /// <summary>An error of a write to a descriptor, which names no file, naming the path given;
        /// null for any other.</summary>
        private static Exception AsGiven(Exception e, string given) =>
            e.GetType() == typeof(IOException) && e.HResult is > 0 and < 4096 && e.Message == Marshal.GetPInvokeErrorMessage(e.HResult)
                ? new IOException($"{e.Message} : '{given}'", e)
                : null;

        /// <summary>What the file system tells of a node (a symbolic link not followed, with
        /// AT_SYMLINK_NOFOLLOW), read with statx, whose record is the same on every architecture: its
        /// type and mode, hard links, owner and group; false where there is none (or none can be told),
        /// the error left for the caller.</summary>
        private static unsafe bool Stat(int at, byte[] path, int flags, out int mode, out uint links, out uint uid, out uint gid)
        {
            byte* record = stackalloc byte[256];
            (mode, links, uid, gid) = (0, 0, 0, 0);
            if (statx(at, Z(path), flags, 0x7FF, record) != 0) return false;
            (links, uid, gid, mode) = (*(uint*)(record + 16), *(uint*)(record + 20), *(uint*)(record + 24), *(ushort*)(record + 28));
            return true;
        }

        /// <summary>The bytes of a name with the NUL that ends it in a call.</summary>
        private static byte[] Z(ReadOnlySpan<byte> name) => [.. name, 0];

        private const int AtCwd = -100, AtEaccess = 0x200, AtSymlinkNofollow = 0x100, AtEmptyPath = 0x1000, Write = 2, Search = 1,
                          Sticky = 0x200, MaxLinks = 40;

        private const int OWronly = 1, ORdwr = 2, OAccmode = 3, OCreat = 0x40, OExcl = 0x80, ONoctty = 0x100, OCloexec = 0x80000,
                          OPath = 0x200000, FGetfl = 3, PollOut = 4;

        // O_DIRECTORY and O_NOFOLLOW are told apart on these architectures; the other flags and
        // the error numbers are the same on every one the runtime runs on.
        private static readonly bool ArmFlags = RuntimeInformation.ProcessArchitecture is
            Architecture.Arm or Architecture.Armv6 or Architecture.Arm64 or Architecture.Ppc64le;

        private static readonly int ODirectory = ArmFlags ? 0x4000 : 0x10000, ONofollow = ArmFlags ? 0x8000 : 0x20000;

        private const int EPerm = 1, ENoEnt = 2, EIntr = 4, EAgain = 11, EAcces = 13, ENotDir = 20, EIsDir = 21, ERange = 34,
                          ENameTooLong = 36, ELoop = 40, ENoData = 61, ENotSup = 95;

        private static bool Regular(int mode) => (mode & 0xF000) == 0x8000;

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe int statx(int dirfd, byte[] path, int flags, uint mask, byte* record);

        [DllImport("libc", SetLastError = true)]
        private static extern int openat(int dirfd, byte[] path, int flags, uint mode);

        [DllImport("libc")]
        private static extern int close(int fd);

        [DllImport("libc", SetLastError = true)]
        private static extern int fcntl(int fd, int command);

        // write(2), named apart from the writes that callers hand in.
        [DllImport("libc", EntryPoint = "write", SetLastError = true)]
        private static extern unsafe nint Put(int fd, byte* buffer, nint count);

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe int poll(short* descriptors, nuint count, int timeout);

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe nint readlinkat(int dirfd, byte[] path, byte* buffer, nint size);

        [DllImport("libc", SetLastError = true)]
        private static extern int faccessat(int dirfd, byte[] path, int mode, int flags);

        [DllImport("libc", SetLastError = true)]
        private static extern int fchown(int fd, uint owner, uint group);

        [DllImport("libc", SetLastError = true)]
        private static extern int fchmod(int fd, uint mode);

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe nint flistxattr(int fd, byte* names, nint size);

        [DllImport("libc", SetLastError = true)]
        private static extern unsafe nint fgetxattr(int fd, byte[] name, byte* value, nint size);

        [DllImport("libc", SetLastError = true)]
        private static extern int fsetxattr(int fd, byte[] name, byte[] value, nint size, int flags);

        [DllImport("libc", SetLastError = true)]
        private static extern int fremovexattr(int fd, byte[] name);

        [DllImport("libc", SetLastError = true)]
        private static extern int renameat(int olddirfd, byte[] oldpath, int newdirfd, byte[] newpath);

        [DllImport("libc", SetLastError = true)]
        private static extern int unlinkat(int dirfd, byte[] path, int flags);

        [DllImport("libc")]
        private static extern uint geteuid();

        /// <summary>Whether a file made in the folder may be renamed over a file of the owner given:
        /// the folder takes new files, and unless it is sticky, or the process owns the file or the
        /// folder (or is root), a rename over another's file.</summary>
        private static bool MayReplace(int folder, uint owner)
        {
            if (faccessat(folder, Z("."u8), Write | Search, AtEaccess) != 0) return false;
            uint me = geteuid();
            return me == 0 || owner == me || !Stat(folder, [], AtEmptyPath, out int mode, out _, out uint folderOwner, out _) ||
                   (mode & Sticky) == 0 || folderOwner == me;
        }

        /// <summary>Gives the new file the extended attributes of the target (its access ACL among
        /// them) that are not already its own, and takes away an access ACL that the folder's default
        /// gave it where the target has none; whether it has them all. What the kernel takes from a
        /// file that is written (its capabilities, as it takes a set-user-ID bit) or keeps itself of
        /// its bytes (their measure and signature) is not carried over. A new file given an ACL is
        /// the owner's alone again until it takes the target's mode, which gives the ACL its mask.</summary>
        private static bool TakeAttributes(int target, int fresh)
        {
            byte[] names = Attribute(target, null);
            if (names == null) return Marshal.GetLastPInvokeError() == ENotSup;
            bool acl = false;
            for (int start = 0, end; start < names.Length; start = end + 1)
            {
                end = Array.IndexOf(names, (byte)0, start);
                if (end < 0) end = names.Length;
                byte[] name = names[start..end];
                if (name.Length == 0 || Array.Exists(Untaken, untaken => name.AsSpan().SequenceEqual(untaken))) continue;
                acl |= name.AsSpan().SequenceEqual(Acl);
                byte[] value = Attribute(target, name);
                if (value == null) return false;
                if (Attribute(fresh, name) is { } own && own.AsSpan().SequenceEqual(value)) continue;
                if (fsetxattr(fresh, Z(name), value, value.Length, 0) != 0) return false;
            }
            if (!acl && fremovexattr(fresh, Z(Acl)) != 0 && Marshal.GetLastPInvokeError() is not (ENoData or ENotSup)) return false;
            return fchmod(fresh, 0x180) == 0;
        }

        /// <summary>The value of the extended attribute of that name of the descriptor's file, or the
        /// names of all (each ended by a NUL) for none; null where it cannot be read, the error left
        /// for the caller.</summary>
        private static unsafe byte[] Attribute(int fd, byte[] name)
        {
            byte[] z = name == null ? null : Z(name);
            for (int tries = 0; tries < 4; tries++)
            {
                nint size = name == null ? flistxattr(fd, null, 0) : fgetxattr(fd, z, null, 0);
                if (size < 0) return null;
                byte[] value = new byte[size];
                fixed (byte* buffer = value) size = name == null ? flistxattr(fd, buffer, size) : fgetxattr(fd, z, buffer, size);
                if (size >= 0) return value[..(int)size];
                // One that grew between the two calls is read again.
                if (Marshal.GetLastPInvokeError() != ERange) return null;
            }
            return null;
        }

        private static readonly byte[] Acl = "system.posix_acl_access"u8.ToArray();

        private static readonly byte[][] Untaken =
            ["security.capability"u8.ToArray(), "security.ima"u8.ToArray(), "security.evm"u8.ToArray()];

        /// <summary>Gives the new file the owner and group given, where they are not already its own;
        /// whether it has them.</summary>
        private static bool GiveOwner(int fd, uint uid, uint gid)
        {
            if (!Stat(fd, [], AtEmptyPath, out _, out _, out uint own, out uint group)) return false;
            return own == uid && group == gid || fchown(fd, uid, gid) == 0;
        }

        /// <summary><see cref="Replace(string, string, Action{Stream})"/> with the bytes given.</summary>
        internal static void Replace(string path, string parameter, byte[] data) =>
            Replace(path, parameter, stream => stream.Write(data, 0, data.Length));

        /// <summary><see cref="Replace(byte[], string, Action{Stream})"/> of a path given as the file
        /// system's bytes, whatever they are (as Python's open() gives them), with the bytes given.
        /// A refusal names the path with each byte that is not part of UTF-8 shown as the lone
        /// surrogate that Python's file names escape it with.</summary>
        internal static void Replace(ReadOnlySpan<byte> path, byte[] data)
        {
            string given = TextOf(path);
            if (path.IsEmpty) throw new ArgumentException("The value cannot be an empty string.", nameof(path));
            if (path.Contains((byte)0)) throw new ArgumentException("Null character in path.", nameof(path));
            Action<Stream> write = stream => stream.Write(data, 0, data.Length);
            if (OperatingSystem.IsLinux()) Replace(path.ToArray(), given, write);
            else Elsewhere(given, write);
        }

        /// <summary>The text of a file name's bytes: their UTF-8, each byte that is none of it as
        /// U+DC80 to U+DCFF.</summary>
        private static string TextOf(ReadOnlySpan<byte> bytes)
        {
            var name = new StringBuilder(bytes.Length);
            Span<char> chars = stackalloc char[256];
            while (!bytes.IsEmpty)
            {
                System.Text.Unicode.Utf8.ToUtf16(bytes, chars, out int read, out int written, replaceInvalidSequences: false);
                name.Append(chars[..written]);
                bytes = bytes[read..];
                if (read == 0 && !bytes.IsEmpty)
                {
                    name.Append((char)(0xDC00 + bytes[0]));
                    bytes = bytes[1..];
                }
            }
            return name.ToString();
        }
    }
}
