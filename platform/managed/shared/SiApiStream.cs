using System;
using System.Runtime.InteropServices;
using System.IO;

namespace Zelkor.WrpGen.Interop
{
    /// <summary>
    /// A Python binary stream lent for one call (an io raw or buffered stream, or a basekit byte
    /// stream), seen as a managed Stream through the raw I/O callbacks. Closing it closes the
    /// Python stream; the end of the loan (<see cref="EndLoan"/>) only forgets it. It must be
    /// used while the interpreter lock is held, within the call that lent it.
    /// </summary>
    internal sealed unsafe class PythonStream : Stream
    {
        private IntPtr obj;

        internal PythonStream(IntPtr obj)
        {
            if (obj == IntPtr.Zero) throw new ArgumentNullException(nameof(obj));
            this.obj = obj;
        }

        private IntPtr Obj => obj != IntPtr.Zero ? obj : throw new ObjectDisposedException(nameof(PythonStream));

        /// <summary>The call that lent the Python stream is over: later use is an error.</summary>
        internal void EndLoan() => obj = IntPtr.Zero;

        private static bool Answer(int answer) => answer >= 0 ? answer != 0 : throw new PythonErrorPending();

        public override bool CanRead => obj != IntPtr.Zero && Answer(PyTables.StreamReadable(obj));
        public override bool CanWrite => obj != IntPtr.Zero && Answer(PyTables.StreamWritable(obj));
        public override bool CanSeek => obj != IntPtr.Zero && Answer(PyTables.StreamSeekable(obj));

        public override long Length
        {
            get
            {
                long length = PyTables.StreamLength(Obj);
                return length switch
                {
                    -1 => throw new PythonErrorPending(),
                    -2 => throw new NotSupportedException("The Python stream is not seekable."),
                    -3 => throw new ObjectDisposedException(nameof(PythonStream), "The Python stream is closed."),
                    _ => length,
                };
            }
        }

        public override long Position
        {
            get
            {
                long position = PyTables.StreamTell(Obj);
                return position >= 0 ? position : throw new PythonErrorPending();
            }
            set => Seek(value, SeekOrigin.Begin);
        }

        public override long Seek(long offset, SeekOrigin origin)
        {
            long position = PyTables.StreamSeek(Obj, offset, (int)origin);
            return position >= 0 ? position : throw new PythonErrorPending();
        }

        public override int Read(byte[] buffer, int offset, int count)
        {
            ValidateBufferArguments(buffer, offset, count);
            return Read(new Span<byte>(buffer, offset, count));
        }

        public override int Read(Span<byte> buffer)
        {
            IntPtr stream = Obj;
            int read;
            fixed (byte* data = buffer) read = PyTables.StreamRead(stream, data, buffer.Length);
            if (read < 0) throw new PythonErrorPending();
            // The Python side filled a view of exactly this size; a larger count is not true.
            if (read > buffer.Length)
                throw new IOException($"The Python stream reported {read} bytes read into a buffer of {buffer.Length}.");
            return read;
        }

        public override int ReadByte()
        {
            int value = PyTables.StreamReadByte(Obj);
            return value >= -1 ? value : throw new PythonErrorPending();
        }

        public override void Write(byte[] buffer, int offset, int count)
        {
            ValidateBufferArguments(buffer, offset, count);
            Write(new ReadOnlySpan<byte>(buffer, offset, count));
        }

        /// <summary>Writes everything: a raw stream may take part of the bytes in each call.</summary>
        public override void Write(ReadOnlySpan<byte> buffer)
        {
            IntPtr stream = Obj;
            fixed (byte* data = buffer)
            {
                int done = 0;
                while (done < buffer.Length)
                {
                    int written = PyTables.StreamWrite(stream, data + done, buffer.Length - done);
                    if (written < 0) throw new PythonErrorPending();
                    if (written == 0 || written > buffer.Length - done)
                        throw new IOException($"The Python stream reported {written} bytes written of {buffer.Length - done}.");
                    done += written;
                }
            }
        }

        public override void WriteByte(byte value)
        {
            int written = PyTables.StreamWriteByte(Obj, value);
            if (written < 0) throw new PythonErrorPending();
            if (written != 1) throw new IOException($"The Python stream reported {written} bytes written of 1.");
        }

        public override void Flush()
        {
            if (PyTables.StreamFlush(Obj) < 0) throw new PythonErrorPending();
        }

        public override void SetLength(long value) =>
            throw new NotSupportedException("A Python stream cannot be truncated through the stream callbacks.");

        protected override void Dispose(bool disposing)
        {
            if (disposing && obj != IntPtr.Zero) PyTables.StreamClose(obj);
            obj = IntPtr.Zero;
            base.Dispose(disposing);
        }
    }

    /// <summary>
    /// A Stream argument of the reference vocabulary: the managed stream of a handle (kind 0), or
    /// an adapter over a lent Python stream (kind 2) whose loan ends when this is disposed.
    /// </summary>
    internal readonly unsafe struct StreamArgument : IDisposable
    {
        internal const int LentPythonStream = 2;

        internal readonly Stream Stream;

        internal StreamArgument(VariantArg* arg)
        {
            if (arg == null) throw new ArgumentNullException(nameof(arg));
            Stream = arg->Kind == LentPythonStream
                ? new PythonStream((IntPtr)arg->Value)
                : (Stream)Handles.Target(arg, nameof(arg));
        }

        public void Dispose() => (Stream as PythonStream)?.EndLoan();
    }

    /// <summary>The entries of the native Stream wrapper, in binding order.</summary>
    public static unsafe class SiApiStream
    {
        private static Stream Of(IntPtr handle) => (Stream)Handles.Target(handle);

        [UnmanagedCallersOnly]
        public static int CanRead(IntPtr handle)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiStream.CanRead");
                return Of(handle).CanRead ? 1 : 0;
            }
            catch (Exception e) { return Failure.Report(e); }
        }
        [UnmanagedCallersOnly]
        public static int CanSeek(IntPtr handle)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiStream.CanSeek");
                return Of(handle).CanSeek ? 1 : 0;
            }
            catch (Exception e) { return Failure.Report(e); }
        }
        [UnmanagedCallersOnly]
        public static int CanWrite(IntPtr handle)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiStream.CanWrite");
                return Of(handle).CanWrite ? 1 : 0;
            }
            catch (Exception e) { return Failure.Report(e); }
        }
        [UnmanagedCallersOnly]
        public static long Length(IntPtr handle)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiStream.Length");
                return Of(handle).Length;
            }
            catch (Exception e) { return Failure.Report(e); }
        }
        [UnmanagedCallersOnly]
        public static long Position(IntPtr handle)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiStream.Position");
                return Of(handle).Position;
            }
            catch (Exception e) { return Failure.Report(e); }
        }
        [UnmanagedCallersOnly]
        public static void Close(IntPtr handle)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiStream.Close");
                Of(handle).Close();
            }
            catch (Exception e) { Failure.Report(e); }
        }
        [UnmanagedCallersOnly]
        public static void Flush(IntPtr handle)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiStream.Flush");
                Of(handle).Flush();
            }
            catch (Exception e) { Failure.Report(e); }
        }
        /// <summary>The bytes stored at <paramref name="data"/>, at most <paramref name="count"/>; 0 at the end.</summary>
        [UnmanagedCallersOnly]
        public static int Read(IntPtr handle, byte* data, int count)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiStream.Read");
                if (count < 0 || (data == null && count > 0)) throw new ArgumentOutOfRangeException(nameof(count));
                return Of(handle).Read(new Span<byte>(data, count));
            }
            catch (Exception e) { return Failure.Report(e); }
        }
        [UnmanagedCallersOnly]
        public static long Seek(IntPtr handle, long offset, int origin)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiStream.Seek");
                if (origin < 0 || origin > 2) throw new ArgumentOutOfRangeException(nameof(origin));
                return Of(handle).Seek(offset, (SeekOrigin)origin);
            }
            catch (Exception e) { return Failure.Report(e); }
        }
        /// <summary>Cuts the stream at the position (usePosition 1) or at the length; the resulting length.</summary>
        [UnmanagedCallersOnly]
        public static long SetLength(IntPtr handle, int usePosition, long length)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiStream.SetLength");
                Stream stream = Of(handle);
                stream.SetLength(usePosition != 0 ? stream.Position : length);
                return stream.Length;
            }
            catch (Exception e) { return Failure.Report(e); }
        }
        [UnmanagedCallersOnly]
        public static void Write(IntPtr handle, byte* data, int count)
        {
            try
            {
                EntryHooks.Called?.Invoke("SiApiStream.Write");
                if (count < 0 || (data == null && count > 0)) throw new ArgumentOutOfRangeException(nameof(count));
                Of(handle).Write(new ReadOnlySpan<byte>(data, count));
            }
            catch (Exception e) { Failure.Report(e); }
        }
        [UnmanagedCallersOnly]
        public static int btp_IsAssignable(IntPtr handle)
        {
            EntryHooks.Called?.Invoke("SiApiStream.btp_IsAssignable");
            return TypeBridge<Stream>.IsAssignable(handle);
        }
        [UnmanagedCallersOnly]
        public static int btp_TypeOf(IntPtr* outType) => TypeBridge<Stream>.TypeOf(outType);
        [UnmanagedCallersOnly]
        public static int btp_CastTo(VariantArg* src, IntPtr* outHandle)
        {
            EntryHooks.Called?.Invoke("SiApiStream.btp_CastTo");
            return TypeBridge<Stream>.CastTo(src, outHandle);
        }
        [UnmanagedCallersOnly]
        public static int btp_ReInterpretObj(IntPtr handle, IntPtr* outHandle)
        {
            EntryHooks.Called?.Invoke("SiApiStream.btp_ReInterpretObj");
            return TypeBridge<Stream>.ReInterpretObj(handle, outHandle);
        }
        [UnmanagedCallersOnly]
        public static int btp_CastAs(VariantArg* src, IntPtr* outHandle)
        {
            EntryHooks.Called?.Invoke("SiApiStream.btp_CastAs");
            return TypeBridge<Stream>.CastAs(src, outHandle);
        }
    }
}
