using System;
using System.Text;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// Test entries that use a Python byte stream through the stream callbacks, the way a managed
    /// stream adapter does; each returns the callback's raw answer.
    /// </summary>
    public static unsafe class StreamProbe
    {
        /// <summary>Writes the bytes in chunks of the given size; returns the total the stream reported.</summary>
        public static long WriteChunks(IntPtr stream, byte* data, int length, int chunk)
        {
            long total = 0;
            for (int offset = 0; offset < length; offset += chunk)
            {
                int written = PyTables.StreamWrite(stream, data + offset, Math.Min(chunk, length - offset));
                if (written < 0) return -1;
                total += written;
            }
            return total;
        }

        /// <summary>Reads the whole stream in chunks; returns the bytes as a Python bytearray.</summary>
        public static IntPtr ReadAll(IntPtr stream, int chunk)
        {
            try
            {
                var data = new System.Collections.Generic.List<byte>();
                byte[] buffer = new byte[chunk];
                fixed (byte* pointer = buffer)
                {
                    while (true)
                    {
                        int read = PyTables.StreamRead(stream, pointer, chunk);
                        if (read < 0) return IntPtr.Zero;
                        if (read == 0) break;
                        for (int i = 0; i < read; i++) data.Add(buffer[i]);
                    }
                }
                return Callbacks.NewBytes(data.ToArray());
            }
            catch (Exception e) { Failure.Report(e); return IntPtr.Zero; }
        }

        public static int ReadByte(IntPtr stream) => PyTables.StreamReadByte(stream);
        public static int WriteByte(IntPtr stream, int value) => PyTables.StreamWriteByte(stream, value);
        public static long Seek(IntPtr stream, long offset, int whence) => PyTables.StreamSeek(stream, offset, whence);
        public static long Tell(IntPtr stream) => PyTables.StreamTell(stream);
        public static long Length(IntPtr stream) => PyTables.StreamLength(stream);
        public static int Flush(IntPtr stream) => PyTables.StreamFlush(stream);
        public static void Close(IntPtr stream) => PyTables.StreamClose(stream);

        /// <summary>readable, writable and seekable, as three digits (a minus sign for -1).</summary>
        public static IntPtr Abilities(IntPtr stream)
        {
            var text = new StringBuilder();
            foreach (int answer in new[] { PyTables.StreamReadable(stream), PyTables.StreamWritable(stream),
                                           PyTables.StreamSeekable(stream) })
            {
                text.Append(answer < 0 ? "-" : answer.ToString());
            }
            return Callbacks.NewStr(text.ToString());
        }
    }
}
