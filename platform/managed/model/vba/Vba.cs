using System;
using System.Collections;
using System.Collections.ObjectModel;

namespace Zelkor.Zeduva.Vba
{
    /// <summary>A presentation's VBA project: its name, its code modules and the libraries it refers
    /// to. Its bytes are the model's saved form of the project alone, so reading them gives back
    /// the same modules, sources and references; bytes of anything else are refused.</summary>
    public class VbaProject : IVbaProject, IHolderOf
    {
        /// <summary>The presentation whose project this is, which tells it (never saved with the
        /// project, whose bytes hold the project alone).</summary>
        [NonSerialized] internal IPresentation Deck;

        object IHolderOf.Holder => Deck;

        private readonly VbaModuleCollection modules = new VbaModuleCollection();
        private readonly VbaReferenceCollection references = new VbaReferenceCollection();

        public VbaProject()
        {
        }

        public VbaProject(byte[] data)
        {
            if (data == null) throw new ArgumentNullException(nameof(data));
            try
            {
                Persistence.Load(data, this);
            }
            catch (System.IO.InvalidDataException e)
            {
                throw new System.IO.InvalidDataException("The bytes are not a VBA project's: " + e.Message, e);
            }
        }

        public string Name { get; private set; } = "VBAProject";

        public IVbaModuleCollection Modules => modules;

        public IVbaReferenceCollection References => references;

        public byte[] ToBinary() => Persistence.Save(this);
    }

    /// <summary>A code module: a name given when it was added and its source text.</summary>
    public class VbaModule : IVbaModule
    {
        internal VbaModule(string name)
        {
            Name = name;
        }

        public string Name { get; private set; }

        public string SourceCode { get; set; } = "";
    }

    /// <summary>A project's modules in the order they were added; names are unique, compared
    /// without regard to case as VBA does.</summary>
    public class VbaModuleCollection : Collection<IVbaModule>, IVbaModuleCollection
    {
        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;

        public IVbaModule AddEmptyModule(string name)
        {
            if (name == null) throw new ArgumentNullException(nameof(name));
            if (name.Length == 0) throw new ArgumentException("A module needs a name.", nameof(name));
            foreach (var module in this)
                if (string.Equals(module.Name, name, StringComparison.OrdinalIgnoreCase))
                    throw new ArgumentException("The project already has a module named '" + name + "'.", nameof(name));
            var added = new VbaModule(name);
            base.Add(added);
            return added;
        }

        /// <summary>Removes one of the project's modules; a module of no project, or of another, is
        /// refused rather than ignored.</summary>
        public new void Remove(IVbaModule value)
        {
            if (value == null) throw new ArgumentNullException(nameof(value));
            if (!base.Remove(value)) throw new ArgumentException("The module is not one of this project's.", nameof(value));
        }
    }

    /// <summary>A reference to an OLE type library: its name and its library ID.</summary>
    public class VbaReferenceOleTypeLib : IVbaReferenceOleTypeLib
    {
        public VbaReferenceOleTypeLib(string name, string libid)
        {
            Name = name;
            Libid = libid;
        }

        public string Name { get; set; }

        public string Libid { get; set; }

        public IVbaReference AsIVbaReference => this;
    }

    /// <summary>A project's references in the order they were added; a reference added again is
    /// kept once.</summary>
    public class VbaReferenceCollection : Collection<IVbaReference>, IVbaReferenceCollection
    {
        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;

        public new void Add(IVbaReference value)
        {
            if (value == null) throw new ArgumentNullException(nameof(value));
            if (!Contains(value)) base.Add(value);
        }
    }

    /// <summary>Makes projects: a new empty one, or one read from a project's bytes.</summary>
    public class VbaProjectFactory : IVbaProjectFactory
    {
        public static VbaProjectFactory Instance { get; } = new VbaProjectFactory();

        public IVbaProject CreateVbaProject() => new VbaProject();

        public IVbaProject ReadVbaProject(byte[] data) => new VbaProject(data);
    }

    /// <summary>Makes OLE type-library references that belong to no project until one adds them.</summary>
    public class VbaReferenceFactory : IVbaReferenceFactory
    {
        public static VbaReferenceFactory Instance { get; } = new VbaReferenceFactory();

        public IVbaReferenceOleTypeLib CreateOleTypeLibReference(string name, string libid) =>
            new VbaReferenceOleTypeLib(name, libid);
    }
}
