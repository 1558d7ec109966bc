using System;
using System.IO;

namespace Zelkor.Zeduva
{
    /// <summary>Reading a stream lent for a call: the model keeps its bytes, never the stream.</summary>
    internal static class StreamData
    {
        /// <summary>What is left of the stream, from its position on.</summary>
        internal static byte[] Rest(Stream stream)
        {
            using var data = new MemoryStream();
            stream.CopyTo(data);
            return data.ToArray();
        }
    }

    /// <summary>A wrapped stream: every operation goes to the stream it owns.</summary>
    public partial class StreamWrapper : IStreamWrapper, IApart
    {
        private readonly Stream stream;

        internal StreamWrapper(Stream stream) => this.stream = stream;

        public void Close() => stream.Close();

        public void Flush() => stream.Flush();

        /// <summary>Reads into the caller's buffer at the offset; the count of bytes read.</summary>
        public int Read(Span<byte> buffer, int offset, int count) => stream.Read(buffer.Slice(offset, count));

        public int ReadByte() => stream.ReadByte();

        public long Seek(long offset, SeekOrigin origin) => stream.Seek(offset, origin);

        public void Write(byte[] buffer, int offset, int count) => stream.Write(buffer, offset, count);

        public void WriteByte(byte value) => stream.WriteByte(value);

        public Stream Stream => stream;

        public bool CanRead => stream.CanRead;

        public bool CanSeek => stream.CanSeek;

        public bool CanWrite => stream.CanWrite;

        public long Length => stream.Length;

        public long Position => stream.Position;

        public IDisposable AsIDisposable => this;

        public void Dispose() => stream.Dispose();
    }

    /// <summary>Makes stream wrappers over memory (a copy of the given bytes, or empty) and files.</summary>
    public partial class StreamWrapperFactory : IStreamWrapperFactory, IApart
    {
        public IStreamWrapper CreateMemoryStreamWrapper() => new StreamWrapper(new MemoryStream());

        public IStreamWrapper CreateMemoryStreamWrapper(byte[] buffer)
        {
            var memory = new MemoryStream();
            if (buffer != null)
            {
                memory.Write(buffer, 0, buffer.Length);
                memory.Position = 0;
            }
            return new StreamWrapper(memory);
        }

        public IStreamWrapper CreateFileStreamWrapper(string fileName, FileMode fileMode) =>
            new StreamWrapper(FilePaths.Open(fileName, nameof(fileName), fileMode, fileMode == FileMode.Append ? FileAccess.Write : FileAccess.ReadWrite));

        public IStreamWrapper CreateFileStreamWrapper(string fileName, FileMode fileMode, FileAccess fileAccess) =>
            new StreamWrapper(FilePaths.Open(fileName, nameof(fileName), fileMode, fileAccess));
    }
}
