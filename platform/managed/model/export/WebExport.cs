using System;
using System.Collections.Generic;
using System.Drawing;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Text;
using System.Text.RegularExpressions;

namespace Zelkor.Zeduva.Export.Web
{
    /// <summary>
    /// The settings of a web document. A new object comes with the model's template engine and a saver
    /// that writes each output file to the file system under its path, so that a document can be
    /// written without managed code of the caller's own; either may be replaced or cleared.
    /// </summary>
    public partial class WebDocumentOptions
    {
        public ITemplateEngine TemplateEngine { get; set => Parts.Store(this, ref field, value); } = new KeyedTemplateEngine();

        public IOutputSaver OutputSaver { get; set => Parts.Store(this, ref field, value); } = new FileOutputSaver();
    }

    /// <summary>A web document: the options it was made with, its input and its output. Saving hands
    /// every file of its output, in the order added, to the options' output saver.</summary>
    public partial class WebDocument
    {
        private readonly WebDocumentOptions options;

        public WebDocument(WebDocumentOptions options) =>
            this.options = options ?? throw new ArgumentNullException(nameof(options));

        public void Save()
        {
            IOutputSaver saver = options.OutputSaver ??
                throw new InvalidOperationException("The web document's options name no output saver.");
            foreach (var (path, file) in Output.Files) saver.Save(path, file);
        }
    }

    /// <summary>
    /// The files a web document produces, each under its own path, in the order added. Adding an
    /// image, a video or a font binds that object to its file; any object can be bound to one of
    /// the output's files, and the path of the file an object is bound to can be asked.
    /// </summary>
    public partial class Output
    {
        private readonly List<(string Path, OutputFile File)> files = new List<(string, OutputFile)>();

        private readonly Dictionary<object, OutputFile> bound = new Dictionary<object, OutputFile>();

        internal IEnumerable<(string Path, OutputFile File)> Files => files.ToList();

        /// <summary>The image's encoded data.</summary>
        public IOutputFile Add(string path, IPPImage image) =>
            Add(path, (image ?? throw new ArgumentNullException(nameof(image))).BinaryData, image);

        /// <summary>The data the drawing image stands for (a blank bitmap of its size when the model did
        /// not draw it).</summary>
        public IOutputFile Add(string path, Image image) => Add(path, ImageData.Encode(image), image);

        public IOutputFile Add(string path, IVideo video) =>
            Add(path, (video ?? throw new ArgumentNullException(nameof(video))).BinaryData, video);

        /// <summary>The model keeps no font files: the file holds the face name and the style, as text.</summary>
        public IOutputFile Add(string path, IFontData fontData, FontStyle fontStyle)
        {
            if (fontData == null) throw new ArgumentNullException(nameof(fontData));
            return Add(path, Encoding.UTF8.GetBytes(fontData.FontName + " " + fontStyle), fontData);
        }

        /// <summary>The text in UTF-8.</summary>
        public IOutputFile Add(string path, string textContent) =>
            Add(path, Encoding.UTF8.GetBytes(textContent ?? throw new ArgumentNullException(nameof(textContent))), null);

        private IOutputFile Add(string path, byte[] content, object source)
        {
            if (path == null) throw new ArgumentNullException(nameof(path));
            if (files.Any(f => f.Path == path))
                throw new ArgumentException($"The output already has a file under '{path}'.", nameof(path));
            var file = new OutputFile(content);
            files.Add((path, file));
            if (source != null) bound[source] = file;
            return file;
        }

        public void BindResource(IOutputFile outputFile, object obj)
        {
            if (outputFile == null) throw new ArgumentNullException(nameof(outputFile));
            if (obj == null) throw new ArgumentNullException(nameof(obj));
            var file = outputFile as OutputFile;
            if (file == null || !files.Any(f => f.File == file))
                throw new ArgumentException("The file is not one of this output's files.", nameof(outputFile));
            bound[obj] = file;
        }

        /// <summary>The path of the file the object is bound to; null for an object bound to none.</summary>
        public string GetResourcePath(object obj)
        {
            if (obj == null) throw new ArgumentNullException(nameof(obj));
            return bound.TryGetValue(obj, out var file) ? files.First(f => f.File == file).Path : null;
        }
    }

    /// <summary>One file of an output: the bytes it writes.</summary>
    public partial class OutputFile
    {
        private readonly byte[] content;

        internal OutputFile(byte[] content) => this.content = content;

        public void Write(Stream stream)
        {
            if (stream == null) throw new ArgumentNullException(nameof(stream));
            stream.Write(content, 0, content.Length);
        }
    }

    /// <summary>A keyed store. Nothing of the API puts entries into it, so a new store holds no key;
    /// a null key is never held.</summary>
    public partial class Storage
    {
        private readonly Dictionary<string, object> entries = new Dictionary<string, object>();

        public bool ContainsKey(string key) => key != null && entries.ContainsKey(key);
    }

    /// <summary>Stores each output file as a file of the file system under its path, making the
    /// folders it names.</summary>
    public sealed class FileOutputSaver : IOutputSaver, IApart
    {
        public void Save(string path, IOutputFile outputFile)
        {
            if (path == null) throw new ArgumentNullException(nameof(path));
            if (outputFile == null) throw new ArgumentNullException(nameof(outputFile));
            FilePaths.MakeFolders(path, nameof(path));
            FilePaths.Replace(path, nameof(path), outputFile.Write);
        }
    }

    /// <summary>
    /// Templates under keys, each with the type its models must be of (any, when none is given).
    /// Compiling replaces each "{{model}}" of the template by the text of the model and each
    /// "{{model.Name}}" by the text of the model's public property of that name; a null value is
    /// empty text. Since a template is markup, that text goes in through <see cref="XmlText"/> as
    /// an attribute's value would, so that it may stand in either place: the markup's characters,
    /// both quotes, a tab and a line end written as references, what XML cannot hold left out.
    /// </summary>
    public sealed partial class KeyedTemplateEngine : ITemplateEngine, IApart
    {
        private static readonly Regex Placeholder = new Regex(@"\{\{\s*model(?:\.([A-Za-z_][A-Za-z0-9_]*))?\s*\}\}");

        private readonly Dictionary<string, (string Template, Type ModelType)> templates =
            new Dictionary<string, (string, Type)>();

        public void AddTemplate(string key, string template, Type modelType)
        {
            if (key == null) throw new ArgumentNullException(nameof(key));
            templates[key] = (template ?? throw new ArgumentNullException(nameof(template)), modelType);
        }

        public string Compile(string key, object model)
        {
            if (key == null) throw new ArgumentNullException(nameof(key));
            if (!templates.TryGetValue(key, out var entry))
                throw new KeyNotFoundException($"No template is held under '{key}'.");
            if (entry.ModelType != null && !entry.ModelType.IsInstanceOfType(model))
                throw new ArgumentException($"The template '{key}' takes a model of the type {entry.ModelType.FullName}.",
                                            nameof(model));
            return Placeholder.Replace(entry.Template, match =>
                XmlText.Attribute(Text(match.Groups[1].Success ? Property(model, match.Groups[1].Value) : model),
                             XmlMarks.Quote | XmlMarks.Apostrophe));
        }

        private static object Property(object model, string name)
        {
            PropertyInfo property = model?.GetType().GetProperty(name, BindingFlags.Public | BindingFlags.Instance);
            if (property == null || property.GetIndexParameters().Length != 0)
                throw new ArgumentException($"The model has no property '{name}'.", nameof(model));
            return property.GetValue(model);
        }

        private static string Text(object value) => value switch
        {
            null => "",
            bool b => b ? "true" : "false",
            IFormattable f => f.ToString(null, CultureInfo.InvariantCulture),
            string text => text,
            // a list or tuple given as the model: its items, comma-separated
            System.Collections.IEnumerable items => string.Join(", ", items.Cast<object>().Select(Text)),
            _ => value.ToString(),
        };
    }
}
