using System;
using System.Collections.Generic;
using System.IO;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>
    /// Test entries for the native Stream wrapper: managed memory streams that record the calls
    /// they receive, and the managed view of what the stream converter made of a Python value.
    /// </summary>
    public static unsafe class StreamWrapperProbe
    {
        [Flags]
        private enum Options
        {
            Unseekable = 1,      // CanSeek is false and Seek refuses
            FailingDispose = 2,  // Dispose throws after disposing
            FailingCanSeek = 4,  // CanSeek throws
            Plain = 8,           // a plain MemoryStream that records nothing
            Overcount = 16,      // Read reports one byte more than the space offered
        }

        private static readonly List<string> Calls = new List<string>();

        /// <summary>
        /// Fills the out record with a new memory stream holding the bytes, at position 0;
        /// <paramref name="chunk"/> &gt; 0 caps what one Read gives. Returns 0, or -1 with a Python
        /// error pending.
        /// </summary>
        public static int Memory(byte* data, int length, int options, int chunk, PyObjectOutArg* outArg)
        {
            try
            {
                var bytes = new ReadOnlySpan<byte>(data, length);
                MemoryStream stream = ((Options)options & Options.Plain) != 0
                    ? new MemoryStream(length)
                    : new Probed((Options)options, chunk);
                stream.Write(bytes);
                stream.Position = 0;
                lock (Calls) Calls.Clear();
                Results.Out(stream, outArg);
                return 0;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
        }

        /// <summary>The calls the recording streams received since the last time ("Read 1024=5 Seek -2 Current"), as a Python str.</summary>
        public static IntPtr TakeLog()
        {
            try
            {
                string text;
                lock (Calls)
                {
                    text = string.Join(" ", Calls);
                    Calls.Clear();
                }
                return Callbacks.NewStr(text);
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>
        /// What a converted Stream argument is, as a Python str: "0:null", or the kind and the
        /// stream's type name, its abilities as three digits (read, write, seek) and, for a
        /// seekable stream, "length@position".
        /// </summary>
        public static IntPtr Describe(VariantArg* arg)
        {
            try
            {
                using var lent = new StreamArgument(arg);
                Stream stream = lent.Stream;
                if (stream == null) return Callbacks.NewStr(arg->Kind + ":null");
                string text = $"{arg->Kind}:{stream.GetType().Name} " +
                              $"{(stream.CanRead ? 1 : 0)}{(stream.CanWrite ? 1 : 0)}{(stream.CanSeek ? 1 : 0)}";
                if (stream.CanSeek) text += $" {stream.Length}@{stream.Position}";
                return Callbacks.NewStr(text);
            }
            catch (PythonErrorPending) { return IntPtr.Zero; }
            catch (Exception e)
            {
                Failure.Report(e);
                return IntPtr.Zero;
            }
        }

        /// <summary>
        /// Copies the source from its position to its end into the target, in blocks of
        /// <paramref name="block"/> bytes, flushes the target and, when asked, closes it. Returns
        /// the bytes copied, or -1 with a Python error pending.
        /// </summary>
        public static long Copy(VariantArg* source, VariantArg* target, int block, int closeTarget)
        {
            try
            {
                using var from = new StreamArgument(source);
                using var to = new StreamArgument(target);
                byte[] buffer = new byte[block];
                long total = 0;
                int read;
                while ((read = from.Stream.Read(buffer, 0, buffer.Length)) > 0)
                {
                    to.Stream.Write(buffer, 0, read);
                    total += read;
                }
                to.Stream.Flush();
                if (closeTarget != 0) to.Stream.Close();
                return total;
            }
            catch (PythonErrorPending) { return -1; }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
        }

        private static void Record(string call)
        {
            lock (Calls) Calls.Add(call);
        }

        /// <summary>A memory stream that records its reads, writes, seeks and disposal.</summary>
        private sealed class Probed : MemoryStream
        {
            private readonly Options options;
            private readonly int chunk;

            internal Probed(Options options, int chunk)
            {
                this.options = options;
                this.chunk = chunk;
            }

            public override bool CanSeek
            {
                get
                {
                    if ((options & Options.FailingCanSeek) != 0) throw new InvalidOperationException("no answer about seeking");
                    return (options & Options.Unseekable) == 0 && base.CanSeek;
                }
            }

            public override int Read(Span<byte> buffer)
            {
                int read = base.Read(buffer);
                return (options & Options.Overcount) != 0 ? buffer.Length + 1 : read;
            }

            // The span overloads of a derived MemoryStream come here through Stream's own.
            public override int Read(byte[] buffer, int offset, int count)
            {
                int read = base.Read(buffer, offset, chunk > 0 ? Math.Min(count, chunk) : count);
                Record($"Read {count}={read}");
                return read;
            }

            public override void Write(byte[] buffer, int offset, int count)
            {
                Record($"Write {count}");
                base.Write(buffer, offset, count);
            }

            public override long Seek(long offset, SeekOrigin loc)
            {
                Record($"Seek {offset} {loc}");
                if ((options & Options.Unseekable) != 0) throw new NotSupportedException("the stream cannot seek");
                return base.Seek(offset, loc);
            }

            protected override void Dispose(bool disposing)
            {
                Record("Dispose");
                base.Dispose(disposing);
                if (disposing && (options & Options.FailingDispose) != 0) throw new InvalidOperationException("dispose failed");
            }
        }
    }
}
